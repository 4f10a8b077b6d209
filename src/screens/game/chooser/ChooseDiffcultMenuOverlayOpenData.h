#pragma once

#include <string>

#include "content/pictures/BasePictureItemViewData.h"
#include "framework/menu/MenuOverlayOpenData.h"

namespace tesselko {

// The picture for which the piece-count chooser opens.
struct ChooseDiffcultMenuOverlayOpenData : MenuOverlayOpenData {
  // No game starts without it.
  PictureItemPtr itemData;
  // From the banner carousel only, which gives the same picture in both.
  PictureItemPtr mHomeBannerItemData;
  bool isDailyPuzzle = false;

  std::string PictureID() const { return Picture() ? Picture()->PictureID() : ""; }
  std::string PictureURL() const { return Picture() ? Picture()->PictureURL() : ""; }

private:
  const PictureItemPtr& Picture() const { return itemData ? itemData : mHomeBannerItemData; }
};

}  // namespace tesselko
