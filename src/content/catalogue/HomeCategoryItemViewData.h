#pragma once

#include <string>
#include <utility>

#include "content/records/CategoryRecords.h"
#include "saves/SavedAppData.h"

namespace tesselko {

// A collection that the player has bought, in the form the lists show.
inline CategoryItemData GetCategoryItem(const UnlockedCategoryData& unlockData) {
  return {.Count = unlockData.Count,
          .Diamand = unlockData.Diamond,
          .CategoryId = unlockData.CategoryId,
          .IsUnlock = 1,
          .Name = unlockData.Name,
          .PicUrl = unlockData.PictureURL};
}

// One category or collection as an item of a list.
struct HomeCategoryItemViewData {
  HomeCategoryItemViewData() = default;
  HomeCategoryItemViewData(int index, CategoryItemData record) { Init(index, std::move(record)); }

  void Init(int index, CategoryItemData record) {
    mIndex = index;
    mId = record.CategoryId;
    sData = std::move(record);
  }
  void Init(int index) { mIndex = index; }
  void Init(int index, int parentIndex) {
    mIndex = index;
    mParentIndex = parentIndex;
  }
  void OnIndexChanged(int index, int /*parentIndex*/ = 0) { mIndex = index; }

  const std::string& GetName() const { return sData.Name; }
  const std::string& GetDesc() const { return sData.Desc; }
  int GetCategotyID() const { return sData.CategoryId; }
  int GetImageCount() const { return sData.Count; }
  // The price in stars.
  int GetDiamandCount() const { return sData.Diamand; }
  bool GetIsLock() const { return sData.IsUnlock == 1; }
  int GetIsNew() const { return sData.Count; }
  const std::string& PictureURL() const { return sData.PicUrl; }

  int mId = 0;  // The category's id, by which the lists look the item up.
  int mIndex = 0;
  int mParentIndex = 0;
  CategoryItemData sData;
};

}  // namespace tesselko
