#pragma once

#include <set>

#include "content/net/NetResult.h"
#include "content/pictures/BasePictureItemViewData.h"
#include "engine/core/Signal.h"
#include "engine/core/TaskScope.h"
#include "framework/kit/ListStateView.h"
#include "screens/home/list/HomeRows.h"

namespace tesselko {

// What the home list shows, and the fetching of it. It has one request under way at most, and that is always for the
// selected category: choosing another stops it, retries included, so no late answer can take the list elsewhere.
class HomeFeed {
public:
  static constexpr int PageSize = 60;

  enum class Change { Contents, Category };

  Signal<Change> onChanged;

  // Fetches the collections that go between the rows of pictures.
  void FetchCollectionsAndRefresh();

  // Shows at once what is held of the category, and fetches its first page unless that has arrived before.
  void Select(int categoryId, std::string categoryName, int retryCount = 0);
  // Fetches the selected category if it has yet to arrive and is not on its way.
  void LoadIfNeeded();
  void LoadNextPage();
  // The same as LoadIfNeeded, with the refresh indicator showing for a while.
  void Refresh();
  void HideRefreshIndicator();

  // 0 until one is selected.
  int CategoryId() const { return categoryId; }
  const PictureItemList& Pictures() const { return pictures; }
  // Why there is nothing to show, while there is nothing.
  ListState State() const { return state; }
  bool IsPageLoading() const { return activity == Activity::NextPage; }
  bool IsBusy() const { return activity != Activity::None || isRefreshing; }
  HomeRows Rows(int picturesPerRow) const;

private:
  enum class Activity { None, FirstPage, NextPage };

  bool IsCollections() const { return categoryId == HomeRows::CollectionsCategoryId; }
  bool NeedsLoading() const;
  PictureItemList HeldPictures() const;
  void Begin(Activity next, Routine work);
  void BeginLoading(int retryCount);
  void Finish(ListState outcome);

  Routine GetCategoryPictureList(int retryCount);
  Routine GetCategoryNewPagePictureList();
  Routine GetCollectionsList();
  Routine EndIdleRefresh();
  // The first page replaces what the cache holds of the category; a later one is appended.
  Task<NetStatus> FetchPage(int page);

  int categoryId = 0;
  std::string categoryName;
  PictureItemList pictures;
  ListState state = ListState::Loading;
  Activity activity = Activity::None;
  bool isRefreshing = false;
  // Those whose first page has arrived.
  std::set<int> requestedCategories;
  // On the real-time clock.
  double nextPageNotBefore = 0;
  TaskHandle request;
  TaskScope tasks;
};

}  // namespace tesselko
