#pragma once

#include <vector>

#include "Tesselko.h"
#include "content/catalogue/HomeCategoryItemViewData.h"
#include "engine/core/Future.h"
#include "engine/core/TaskScope.h"

namespace tesselko {

// Holds the collections, the categories that are unlocked with stars. They are fetched once in a run.
class CollectionsListManager {
public:
  static constexpr int CollectionPriceStars = 150;

  static CollectionsListManager& Instance();

  // The server's collections as list items, each at our own price whatever the server asked.
  static std::vector<HomeCategoryItemViewData> MakeItems(std::vector<CategoryItemData> records);

  // True once the collections are held; false when the request fails, and at once while another is under way.
  // The fetch starts in this call and goes on whether or not anyone waits for it.
  Future<bool> FetchCollectionsListAsync();
  bool IsFetching() const { return isFetching; }
  // In the server's order; empty until fetched.
  const std::vector<HomeCategoryItemViewData>& GetCollectionData() const { return collections; }

private:
  Task<bool> Fetch();

  std::vector<HomeCategoryItemViewData> collections;
  bool isFetching = false;
  TaskScope tasks;
};

}  // namespace tesselko
