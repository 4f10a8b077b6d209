#pragma once

#include <fmt/format.h>

#include "screens/home/tiles/BasePictureItemViewComponent.h"

namespace tesselko {

// The tile of a daily picture, which also shows its day of the month.
class DailyPictureItemComponent : public BasePictureItemViewComponent {
public:
  Handle<Text> mDate;

protected:
  void ShowView() override {
    const auto& daily = mItemData->mSDailyPicItemData;
    mDate->SetText(daily ? fmt::format("{:02}", daily->UnitDay) : "");
  }
};

}  // namespace tesselko
