/*
 * Filters a category list down to its chips, and gets such a list from the page cache or from the
 * server. Cached and Request both hold back a list without data, so what they return can go
 * straight to Free or WithCollections. Request doesn't put its answer into the cache; that is left
 * to the caller.
 */
#include "screens/home/chips/CategoryChips.h"

#include "content/catalogue/CategoryPictureCache.h"
#include "content/net/NetDataManager.h"
#include "engine/core/Log.h"
#include "framework/localization/Localize.h"
#include "screens/home/list/HomeRows.h"

namespace tesselko::CategoryChips {

Chips Free(const CategoryItemListResponse& list) {
  Chips chips;
  if (!list.Data) return chips;
  for (const CategoryItemData& record : *list.Data) {
    // The chip is numbered by its place among the chips, not in the server's list: if the second
    // of three records is left out, the third gets 1.
    if (record.Sort != 0 && record.Diamand <= 0) chips.emplace_back(static_cast<int>(chips.size()), record);
  }
  return chips;
}

Chips WithCollections(const CategoryItemListResponse& list) {
  Chips chips = Free(list);
  chips.emplace_back(static_cast<int>(chips.size()),
                     CategoryItemData{.CategoryId = HomeRows::CollectionsCategoryId, .Name = Localize("Collections")});
  return chips;
}

const CategoryItemListResponse* Cached() {
  const auto& list = CategoryPictureCache::Instance().GetCategoryItemListResponse();
  // Points at the cache's list, so use it at once instead of keeping it.
  return list && list->Data ? &*list : nullptr;
}

Task<std::optional<CategoryItemListResponse>> Request() {
  auto [success, message, list] = co_await NetDataManager::Instance().GetCategoryList(APIPath::GetCategoryList());
  if (list && list->Data) co_return std::move(list);
  Log::Error("获取分类列表失败: {}", success ? "The answer has no data" : message);
  co_return std::nullopt;
}

}  // namespace tesselko::CategoryChips
