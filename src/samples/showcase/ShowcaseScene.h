#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

// The scene "showcase": pages that put the engine, and the components that no screen places, where they can be seen
// and tried. It is for developers, so its words are not translated.
void BuildShowcaseScene(Node& root);

}  // namespace tesselko
