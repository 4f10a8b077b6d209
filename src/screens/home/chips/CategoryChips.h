#pragma once

#include "Tesselko.h"
#include "content/catalogue/HomeCategoryItemViewData.h"
#include "engine/core/Task.h"

// Which categories get a chip, for the strip and the grids alike.
namespace tesselko::CategoryChips {

using Chips = std::vector<HomeCategoryItemViewData>;

// The categories that are listed and cost nothing, in the server's order.
Chips Free(const CategoryItemListResponse& list);
// Those, and then the chip of the collections.
Chips WithCollections(const CategoryItemListResponse& list);

// The page cache's category list, or null when it has none with data.
const CategoryItemListResponse* Cached();
// Nothing, with the reason logged, when the request fails or its answer has no data.
Task<std::optional<CategoryItemListResponse>> Request();

}  // namespace tesselko::CategoryChips
