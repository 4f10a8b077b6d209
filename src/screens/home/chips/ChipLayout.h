#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

constexpr float ChipStripHeight = 124;

// A HomeCategoryItem.
void BuildCategoryChip(Node& node);

// A MainStickyHeadCategoryList, as a row of the home list.
void BuildChipStrip(Node& node);

}  // namespace tesselko
