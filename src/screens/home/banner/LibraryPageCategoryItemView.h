#pragma once

#include "engine/ui/Text.h"
#include "screens/home/banner/BannerCard.h"

namespace tesselko {

// A featured collection in the banner carousel. A tap opens the collection.
class LibraryPageCategoryItemView : public BannerCard {
public:
  void SetItemData(BannerPagePtr itemData);
  // Reports the first page that this view shows.
  void LogShow();

  Handle<Text> mNameText;
  Handle<Text> mTypeText;

private:
  void OnPictureClicked() override;

  bool hasLogShowEvent = false;
};

}  // namespace tesselko
