#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

// A hand that taps the node's pivot over and over (FingerTap). Touches pass through it, and layouts leave it alone.
void BuildFinger(Node& node);

}  // namespace tesselko
