/*
 * Answers questions about a picture by finding which source record is attached and reading the
 * matching field. Where several records can answer, they are tested in a fixed order and the first
 * one present wins. Init stores its record without clearing the others, so that order decides if
 * more than one is set. Category and journey records also fix the local date, which IsNew compares
 * with the online time that FromPage has cut to its date.
 */
#include "content/pictures/BasePictureItemViewData.h"

#include <algorithm>

#include "engine/core/WallClock.h"

namespace tesselko {
namespace {

constexpr int NoCategory = -1;
constexpr int FreshTypeNew = 1;

std::string Today() {
  return WallClock::LocalNow().Format("yyyy-MM-dd");
}

std::string Decimal(std::optional<std::int64_t> number) {
  return number ? std::to_string(*number) : "";
}

// A missing number equals none of the three and ends as an empty text, as does an unlisted one
// such as 4.
std::string TypeNameOf(std::optional<std::int64_t> mainType) {
  if (mainType == 1) return "normal";
  if (mainType == 2) return "daily";
  return mainType == 3 ? "theme" : "";
}

}  // namespace

PictureItemList BasePictureItemViewData::FromPage(std::vector<CategoryPictureItemData> rows, int categoryId,
                                                  const std::string& categoryName) {
  PictureItemList items;
  for (CategoryPictureItemData& row : rows) {
    row.CategoryId = categoryId;
    row.Name = categoryName;
    // "2024-05-01 08:00:00" becomes "2024-05-01". Without a space, find gives npos and the whole
    // text stays.
    row.OnlineTime = row.OnlineTime.substr(0, row.OnlineTime.find(' '));
    items.push_back(From(std::move(row)));
  }
  return items;
}

void BasePictureItemViewData::Init(CategoryPictureItemData itemData) {
  // Set when the record is attached, so a descriptor kept past midnight goes on comparing with the
  // earlier day.
  nowDate = Today();
  mSCategoryPicItemData = std::move(itemData);
}

void BasePictureItemViewData::Init(JourneyItemData itemData) {
  nowDate = Today();
  mJourneyItemData = std::move(itemData);
}

std::string BasePictureItemViewData::VideoURL() const {
  return mSCategoryPicItemData ? mSCategoryPicItemData->VideoUrl : "";
}

std::string BasePictureItemViewData::PictureURL() const {
  if (mSBannerPicItemData) return mSBannerPicItemData->ImgUrl;
  if (mSCategoryPicItemData) return mSCategoryPicItemData->Url;
  if (mSDailyPicItemData) return mSDailyPicItemData->Url;
  if (mPuzzleData) return mPuzzleData->PictureURL;
  if (mCollectionData) return mCollectionData->PictureURL;
  return mJourneyItemData ? mJourneyItemData->Url : "";
}

// Collections are asked before played puzzles here, the reverse of PictureURL. A journey record
// alone gives -1, and so does a category record without a category.
int BasePictureItemViewData::CategoryID() const {
  if (mSBannerPicItemData) return static_cast<int>(mSBannerPicItemData->CategoryId);
  if (mSCategoryPicItemData) return static_cast<int>(mSCategoryPicItemData->CategoryId.value_or(NoCategory));
  if (mSDailyPicItemData) return static_cast<int>(mSDailyPicItemData->CategoryId);
  if (mCollectionData) return mCollectionData->CategoryId;
  return mPuzzleData ? mPuzzleData->CategoryId : NoCategory;
}

std::string BasePictureItemViewData::PictureID() const {
  if (mSBannerPicItemData) return mSBannerPicItemData->Code;
  if (mSCategoryPicItemData) return mSCategoryPicItemData->Code;
  if (mSDailyPicItemData) return mSDailyPicItemData->Code;
  if (mPuzzleData) return mPuzzleData->PuzzleId;
  return mJourneyItemData ? mJourneyItemData->Code : "";
}

std::string BasePictureItemViewData::PictureSort() const {
  if (mSCategoryPicItemData) return Decimal(mSCategoryPicItemData->Sort);
  return mJourneyItemData ? Decimal(mJourneyItemData->Sort) : "";
}

// The recommendation flag outranks every record. A category picture gives its category's code,
// which may be empty, and a collection alone gives an empty text.
std::string BasePictureItemViewData::PictureSource() const {
  if (IsRecommend) return "Complete_Page_Recommend";
  if (mSBannerPicItemData) return "banner";
  if (mSCategoryPicItemData) return GetCategoryCode();
  if (mSDailyPicItemData) return "Daily";
  if (mPuzzleData) return "My";
  return mJourneyItemData ? "Journey" : "";
}

// The category record is tested before the banner here. If its number has no name, the result is
// empty and the later records are not tried.
std::string BasePictureItemViewData::PictureType() const {
  if (mSCategoryPicItemData) return TypeNameOf(mSCategoryPicItemData->MainType);
  if (mSBannerPicItemData) return "normal";
  if (mSDailyPicItemData) return "daily";
  if (mCollectionData) return "theme";
  if (mPuzzleData) return mPuzzleData->PictureType;
  return mJourneyItemData ? "normal" : "";
}

std::string BasePictureItemViewData::PictureCollection() const {
  if (mSCategoryPicItemData) return GetCategoryCode();
  return mPuzzleData ? mPuzzleData->PictureSource : "";
}

// Two kinds of absence differ: no category record gives "0", while a category record without the
// number gives an empty text.
std::string BasePictureItemViewData::UnlockMethod() const {
  return mSCategoryPicItemData ? Decimal(mSCategoryPicItemData->UnlockMethod) : "0";
}

bool BasePictureItemViewData::IsNew() const {
  const auto& picture = mSCategoryPicItemData;
  // The texts are compared whole, so an online time that still had its hour would not match.
  return picture && picture->FreshType == FreshTypeNew && picture->OnlineTime == nowDate;
}

std::string BasePictureItemViewData::GetCategoryCode() const {
  if (!mSCategoryPicItemData || !mSCategoryPicItemData->CategoryList) return "";
  // With a CategoryId of 117 and memberships 5 and 117, the second one's code is returned.
  for (const CategoryData& membership : *mSCategoryPicItemData->CategoryList) {
    if (membership.id == mSCategoryPicItemData->CategoryId) return membership.code;
  }
  return "";
}

}  // namespace tesselko
