/*
 * Fetches the collections and keeps them as list items. FetchCollectionsListAsync runs Fetch in
 * the manager's own task scope and hands back a future that the routine completes. A non-empty
 * list is the only mark of success, so an empty answer is asked for again.
 */
#include "content/catalogue/CollectionsListManager.h"

#include "content/net/NetDataManager.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace tesselko {

CollectionsListManager& CollectionsListManager::Instance() {
  return Global<CollectionsListManager>();
}

std::vector<HomeCategoryItemViewData> CollectionsListManager::MakeItems(std::vector<CategoryItemData> records) {
  std::vector<HomeCategoryItemViewData> items;
  for (CategoryItemData& record : records) {
    record.Diamand = CollectionPriceStars;
    // The size is read before the item is appended, so the first record gets index 0.
    items.emplace_back(static_cast<int>(items.size()), std::move(record));
  }
  return items;
}

Future<bool> CollectionsListManager::FetchCollectionsListAsync() {
  const Future<bool> held;
  tasks.Start([this, held]() -> Routine { held.Complete(co_await Fetch()); });
  return held;
}

Task<bool> CollectionsListManager::Fetch() {
  if (!collections.empty()) co_return true;
  if (isFetching) co_return false;

  isFetching = true;
  auto [success, message, response] =
      co_await NetDataManager::Instance().GetCategoryList(APIPath::GetCollectionsList());
  // Cleared before the answer is examined, so that a failed request can be tried again.
  isFetching = false;

  if (!response || !response->Data) {
    Log::Error("获取分类列表失败: {}", success ? "The answer has no data" : message);
    co_return false;
  }
  collections = MakeItems(std::move(*response->Data));
  co_return true;
}

}  // namespace tesselko
