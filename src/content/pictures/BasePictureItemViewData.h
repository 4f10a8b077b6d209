#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/records/BannerRecords.h"
#include "content/records/DailyRecords.h"
#include "content/records/JourneyItemData.h"
#include "content/records/PictureRecords.h"
#include "saves/SavedAppData.h"

namespace tesselko {

class BasePictureItemViewData;
// Lists, caches and the running game share a descriptor.
using PictureItemPtr = std::shared_ptr<BasePictureItemViewData>;
using PictureItemList = std::vector<PictureItemPtr>;

// Describes one picture, whichever screen it came from. It holds a copy of one of six source records, and derives from
// it what the screens, the saves and the analytics ask of a picture. What a source cannot tell is an empty text.
class BasePictureItemViewData {
public:
  BasePictureItemViewData() = default;
  BasePictureItemViewData(const BasePictureItemViewData&) = default;
  BasePictureItemViewData& operator=(const BasePictureItemViewData&) = default;
  virtual ~BasePictureItemViewData() = default;

  // A new descriptor of one source record.
  template <class Source>
  static PictureItemPtr From(Source source) {
    auto item = std::make_shared<BasePictureItemViewData>();
    item->Init(std::move(source));
    return item;
  }

  // The rows of a page as the lists show them: filed under the category asked for, their online time cut to its date.
  static PictureItemList FromPage(std::vector<CategoryPictureItemData> rows, int categoryId,
                                  const std::string& categoryName);

  void Init(CategoryPictureItemData itemData);
  void Init(JourneyItemData itemData);
  void Init(HomeDailyBannerItem itemData) { mSBannerPicItemData = std::move(itemData); }
  void Init(DailyItemData itemData) { mSDailyPicItemData = std::move(itemData); }
  void Init(PlayedPuzzleData itemData) { mPuzzleData = std::move(itemData); }
  void Init(UnlockedCategoryData itemData) { mCollectionData = std::move(itemData); }

  // Shares nothing with this one, and is never of a derived class.
  PictureItemPtr Copy() const { return std::make_shared<BasePictureItemViewData>(*this); }

  virtual std::string VideoURL() const;
  virtual std::string PictureURL() const;
  // -1 when there is none.
  virtual int CategoryID() const;
  virtual std::string PictureID() const;

  int ImageCount() const { return mCollectionData ? mCollectionData->Count : 0; }
  std::string PictureSort() const;
  // Where the picture was opened from.
  std::string PictureSource() const;
  // "normal", "daily" or "theme".
  std::string PictureType() const;
  std::string PictureCollection() const;
  std::string UnlockMethod() const;
  // Whether it was published on the day this descriptor was made.
  bool IsNew() const;
  // The code of the category that a category picture is filed under.
  std::string GetCategoryCode() const;

  void Members(auto& member) {
    member("mId", mId);
    member("mPuzzleData", mPuzzleData);
    member("mCollectionData", mCollectionData);
    member("mSBannerPicItemData", mSBannerPicItemData);
    member("mSCategoryPicItemData", mSCategoryPicItemData);
    member("mSDailyPicItemData", mSDailyPicItemData);
    member("mJourneyItemData", mJourneyItemData);
    member("IsFree", IsFree);
    member("IsRecommend", IsRecommend);
    member("IsCollection", IsCollection);
    member("IsCollectionUnlock", IsCollectionUnlock);
    member("nowDate", nowDate);

    // Written with the rest; reading them back only fills a temporary.
    const auto derived = [&member](const char* name, auto value) { member(name, value); };
    derived("VideoURL", VideoURL());
    derived("PictureURL", PictureURL());
    derived("CategoryID", CategoryID());
    derived("PictureID", PictureID());
    derived("ImageCount", ImageCount());
    derived("PictureSort", PictureSort());
    derived("PictureSource", PictureSource());
    derived("PictureType", PictureType());
    derived("PictureCollection", PictureCollection());
    derived("UnlockMethod", UnlockMethod());
    derived("IsNew", IsNew());
  }

  int mId = 0;  // For the list that shows it.
  std::optional<PlayedPuzzleData> mPuzzleData;
  std::optional<UnlockedCategoryData> mCollectionData;
  std::optional<HomeDailyBannerItem> mSBannerPicItemData;
  std::optional<CategoryPictureItemData> mSCategoryPicItemData;
  std::optional<DailyItemData> mSDailyPicItemData;
  std::optional<JourneyItemData> mJourneyItemData;
  bool IsFree = false;  // Playable although its collection is locked.
  bool IsRecommend = false;
  bool IsCollection = false;
  bool IsCollectionUnlock = false;
  std::string nowDate;  // The local date, "yyyy-MM-dd", on which a category or journey picture was attached.
};

}  // namespace tesselko
