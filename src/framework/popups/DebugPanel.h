#pragma once

#include "Tesselko.h"
#include "engine/scene/Component.h"

namespace tesselko {

// Marks a panel that is meant for developers only.
class DebugPanel : public Component {};

}  // namespace tesselko
