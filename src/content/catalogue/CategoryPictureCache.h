#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "content/catalogue/CacheListData.h"
#include "content/catalogue/JsonWriteQueue.h"
#include "content/records/CategoryRecords.h"

namespace tesselko {

// The picture pages fetched so far and the last category list, mirrored on disk so that the next launch has something
// to show while fresh pages load. Files are read when the cache is first used and written in the background.
class CategoryPictureCache {
public:
  static constexpr int NewCategoryId = 117;
  static constexpr int ForYouCategoryId = 118;
  static constexpr std::string_view ForYouCategoryCode = "C20250515103709A008";

  CategoryPictureCache();
  static CategoryPictureCache& Instance();

  // Null when the category has no entry. The list is the cache's own, and changes with the next Set.
  const PictureItemList* TryGet(int categoryId) const;
  // Appends page `page`, counted from 1, unless it is held already. With `recover` it replaces whatever is held.
  // An empty page changes nothing. `pageSize` is positive.
  void Set(int categoryId, PictureItemList data, int page, int pageSize, int totalCount, bool recover);
  // Whether every picture of the category is held.
  bool IsTotalData(int categoryId) const;
  // How many pages are held.
  int GetCurPage(int categoryId, int pageSize) const;

  const std::optional<CategoryItemListResponse>& GetCategoryItemListResponse() const {
    return categoryItemListResponse;
  }
  // Also saves it.
  void SetCategoryItemListResponse(std::optional<CategoryItemListResponse> response);
  void SaveCategoryListToDisk();
  // Nothing to do: every Set queues its own write.
  void SaveToDisk() {}
  // Nothing to do: the single file that once held every category is not read.
  void LoadFromDiskOld() {}

  // Forgets every page and deletes every file. The category list stays in memory.
  void Clear();
  void ClearCategory(int categoryId);

  static std::filesystem::path GetCacheFilePath(int categoryId);
  bool IsSaving() const { return !writes.IsIdle(); }

private:
  void LoadFromDisk();
  // Whether a list is held afterwards.
  bool TryLoadCategoryListFromDisk();
  void SaveCategoryToDisk(const CacheListData& entry);
  // Throws when it cannot.
  void DeleteFile(const std::filesystem::path& file);

  std::optional<CategoryItemListResponse> categoryItemListResponse;
  std::map<int, CacheListData> cache;
  JsonWriteQueue writes;
};

}  // namespace tesselko
