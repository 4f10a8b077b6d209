/*
 * Answers for a carousel page from whichever record it holds, testing the collection first, so
 * that a page with no record at all still gives an empty description and a price of 0.
 */
#include "screens/home/banner/HomeBannerCategoryItemViewData.h"

namespace tesselko {

std::string HomeBannerCategoryItemViewData::GetName() const {
  if (sCategoryItemData) return sCategoryItemData->Name;
  if (mSBannerPicItemData) return mSBannerPicItemData->Date;
  return mSDailyPicItemData ? mSDailyPicItemData->date : "";
}

std::string HomeBannerCategoryItemViewData::GetDesc() const {
  if (sCategoryItemData) return sCategoryItemData->Desc;
  // A banner picture hides the daily picture's description, just as its date goes first in
  // GetName.
  return mSDailyPicItemData && !mSBannerPicItemData ? mSDailyPicItemData->Desc : "";
}

int HomeBannerCategoryItemViewData::GetDiamandCount() const {
  if (!sCategoryItemData) return 0;
  // A collection without a price of its own costs CollectionPriceStars.
  return static_cast<int>(sCategoryItemData->Diamand.value_or(CollectionsListManager::CollectionPriceStars));
}

std::string HomeBannerCategoryItemViewData::PictureURL() const {
  return sCategoryItemData ? sCategoryItemData->PicUrl : BasePictureItemViewData::PictureURL();
}

int HomeBannerCategoryItemViewData::CategoryID() const {
  if (!sCategoryItemData) return BasePictureItemViewData::CategoryID();
  // -1 marks a collection whose record has no id.
  return static_cast<int>(sCategoryItemData->CategoryId.value_or(-1));
}

}  // namespace tesselko
