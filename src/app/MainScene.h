#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

// The game proper: its services, its four canvases and every screen on them.
void BuildMainScene(Node& root);

}  // namespace tesselko
