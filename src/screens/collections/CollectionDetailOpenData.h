#pragma once

#include <optional>
#include <string>

#include "content/catalogue/HomeCategoryItemViewData.h"
#include "framework/menu/MenuOverlayOpenData.h"
#include "screens/home/banner/HomeBannerCategoryItemViewData.h"

namespace tesselko {

// The collection that the detail screen shows. The caller sets one of the two.
struct CollectionDetailOpenData : MenuOverlayOpenData {
  // From a list.
  std::optional<HomeCategoryItemViewData> itemData;
  // From the banner carousel.
  BannerPagePtr bannerItemData;

  // The price in stars. It and the id are -1 without a collection.
  int GetDiamandCount() const;
  int CategoryID() const;
  std::string GetPictureURL() const;
  std::string GetName() const;
  std::string GetDesc() const;
  int GetImageCount() const;
};

}  // namespace tesselko
