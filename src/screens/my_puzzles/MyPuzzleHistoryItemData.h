#pragma once

#include "content/pictures/BasePictureItemViewData.h"

namespace tesselko {

// The descriptor of a puzzle that the player has played.
class MyPuzzleHistoryItemData : public BasePictureItemViewData {
public:
  explicit MyPuzzleHistoryItemData(PlayedPuzzleData played) { Init(std::move(played)); }
};

}  // namespace tesselko
