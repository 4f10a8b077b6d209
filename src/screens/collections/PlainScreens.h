#pragma once

#include "framework/menu/MenuOverlay.h"

// Screen types with no behaviour beyond an overlay's. No template is registered for them, and nothing opens them.
namespace tesselko {

class AwardPanel : public MenuOverlay {};
class CategoryDetailPanel : public MenuOverlay {};

namespace View {
class CollectionsPanel : public MenuOverlay {};
}  // namespace View

}  // namespace tesselko
