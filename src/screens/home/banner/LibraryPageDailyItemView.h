#pragma once

#include "engine/ui/Text.h"
#include "screens/home/banner/BannerCard.h"

namespace tesselko {

// The picture of the day with its date. A tap opens the piece-count chooser. BannerLayout.h builds one.
class LibraryPageDailyItemView : public BannerCard {
public:
  // Takes only a HomeBannerCategoryItemViewData. Without `forceRefresh`, a page with the picture that is already shown
  // is ignored.
  void SetItemData(const PictureItemPtr& itemData, bool isFromBanner, bool forceRefresh);

  Handle<Text> mMonthText;
  Handle<Text> mDayText;

private:
  bool HasPicture() const { return !mItemData->PictureURL().empty(); }
  void ShowDate();
  Routine SetPicture(std::string url);
  void OnPictureClicked() override;

  bool IsFromBanner = false;
  // Stopped when the card is given another picture, so a late one never lands on it.
  TaskHandle pictureRequest;
};

}  // namespace tesselko
