#pragma once

#include "Tesselko.h"
#include "engine/scene/Component.h"

namespace tesselko {

// Marks the node that the popups are built under.
class PopupManager : public Component {};

}  // namespace tesselko
