#pragma once

#include <array>
#include <set>

#include "Tesselko.h"
#include "content/pictures/BasePictureItemViewData.h"
#include "engine/core/Random.h"

// The rules that choose what to play after a picture. In each, `current` is that picture and may be null.
namespace tesselko::Recommendations {

constexpr int SlotCount = 3;
// The next picture of the list that `current` came from, the newest of its categories, and an older one. A slot that
// nothing is left for is null.
using Slots = std::array<PictureItemPtr, SlotCount>;

// The categories that `current` belongs to, "New" aside.
std::set<int> GetRecommendationCategoryIds(const BasePictureItemViewData* current, const PictureItemList& newPictures);

// Never `current`, a picture that has been played, one of a locked collection, or one picture twice.
Slots SelectSlots(const BasePictureItemViewData* current, const PictureItemList& newPictures,
                  const PictureItemList& categoryPictures, Random& random);

}  // namespace tesselko::Recommendations
