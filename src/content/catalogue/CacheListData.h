#pragma once

#include <vector>

#include "content/pictures/BasePictureItemViewData.h"

namespace tesselko {

// The pages of one category that have been fetched so far.
struct CacheListData {
  int categoryId = 0;
  int totalCount = 0;  // Of the whole category, when its first page was fetched.
  PictureItemList dataList;

  // A short last page counts as a page.
  int GetCurPage(int pageSize) const { return (static_cast<int>(dataList.size()) + pageSize - 1) / pageSize; }

  void Members(auto& member) {
    member("categoryId", categoryId);
    member("totalCount", totalCount);
    member("dataList", dataList);
  }
};

// Every category in one record. The cache itself keeps a file for each.
struct DiskCacheWrapper {
  std::vector<CacheListData> cacheList;

  void Members(auto& member) { member("cacheList", cacheList); }
};

}  // namespace tesselko
