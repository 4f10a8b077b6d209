#pragma once

#include "content/pictures/BasePictureItemViewData.h"

namespace tesselko {

// The descriptor of one picture of the day.
class DailyItemViewData : public BasePictureItemViewData {
public:
  explicit DailyItemViewData(DailyItemData picture) { Init(std::move(picture)); }

  // The day of the month.
  int Day() const { return static_cast<int>(mSDailyPicItemData->UnitDay); }
  const std::string& Date() const { return mSDailyPicItemData->date; }
};

}  // namespace tesselko
