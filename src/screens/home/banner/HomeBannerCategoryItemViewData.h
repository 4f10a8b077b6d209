#pragma once

#include "content/catalogue/CollectionsListManager.h"
#include "content/pictures/BasePictureItemViewData.h"

namespace tesselko {

// A page of the banner carousel, which is a collection or the picture of the day; also the daily tab's head card.
class HomeBannerCategoryItemViewData : public BasePictureItemViewData {
public:
  template <class Source>
  static std::shared_ptr<HomeBannerCategoryItemViewData> From(Source source) {
    auto page = std::make_shared<HomeBannerCategoryItemViewData>();
    page->Init(std::move(source));
    return page;
  }

  using BasePictureItemViewData::Init;
  void Init(HomeBannerCategoryListItem record) { sCategoryItemData = std::move(record); }

  // A collection's name, or a picture's date.
  std::string GetName() const;
  std::string GetDesc() const;
  std::string GetCode() const { return sCategoryItemData ? sCategoryItemData->Code : ""; }
  // A collection's price in stars.
  int GetDiamandCount() const;

  std::string PictureURL() const override;
  int CategoryID() const override;

  std::optional<HomeBannerCategoryListItem> sCategoryItemData;
};

using BannerPagePtr = std::shared_ptr<HomeBannerCategoryItemViewData>;

}  // namespace tesselko
