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
  // Hidden until there is a date to show.
  Handle<Node> dateGroup;

private:
  void ShowDate();
  Routine SetPicture(std::string url);
  void OnPictureClicked() override;

  bool IsFromBanner = false;
  std::string currentPictureUrl;
  TaskHandle pictureRequest;
};

}  // namespace tesselko
