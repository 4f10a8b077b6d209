#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/records/ApiResponse.h"

// The category list and the collections list, as the web API sends them and the disk cache keeps them.
// In every record of the web API, a text that is absent is an empty one.
namespace tesselko {

// A category or a collection.
struct CategoryItemData {
  int Count = 0;
  std::string Desc;
  int Diamand = 0;  // The price in stars.
  int CategoryId = 0;
  int IsUnlock = 0;  // 1 means locked, despite the name.
  std::string Name;
  std::string PicUrl;
  int Sort = 0;

  void Members(auto& member) {
    member("count", Count);
    member("desc", Desc, {.nullAbsent = true});
    member("diamand", Diamand);
    member("categoryId", CategoryId);
    member("isUnlock", IsUnlock);
    member("name", Name, {.nullAbsent = true});
    member("picUrl", PicUrl, {.nullAbsent = true});
    member("sort", Sort);
  }
};

using CategoryItemListResponse = ApiResponse<std::vector<CategoryItemData>, int>;

}  // namespace tesselko
