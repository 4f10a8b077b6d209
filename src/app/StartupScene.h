#pragma once

#include <string_view>

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

constexpr std::string_view StartupSceneName = "startup";

// The start-up screen, and the services that wake with it and then last as long as the application.
void BuildStartupScene(Node& root);

}  // namespace tesselko
