/*
 * Fetches the collections and shows one row for each. Start sets up an empty list before the
 * request goes out, so the answer only has to store the items and set the row count. A retry runs
 * the same Fetch again.
 */
#include "screens/collections/CollectionsScrollListView.h"

#include "content/catalogue/CollectionsListManager.h"
#include "content/net/NetDataManager.h"
#include "engine/core/Log.h"
#include "screens/home/tiles/TileRows.h"

namespace tesselko {

void CollectionsScrollListView::Start() {
  mLoopListView->Init(0, *this, [this](int index) { return OnGetItemByIndex(index); });
  states->onRetry.Connect(*this, [this] { StartTask(Fetch()); });
  StartTask(Fetch());
}

void CollectionsScrollListView::OnEnable() {
  // The first enabling can come before Start has set up the list.
  if (mLoopListView->IsInitialized()) mLoopListView->Refresh();
}

Routine CollectionsScrollListView::Fetch() {
  states->Show(ListState::Loading);
  auto [success, message, response] =
      co_await NetDataManager::Instance().GetCategoryList(APIPath::GetCollectionsList());
  // Tested on the data itself, so an answer that succeeded without data also leads to the Failed
  // state and its retry.
  if (!response || !response->Data) {
    Log::Error("获取分类列表失败: {}", success ? "the answer has no data" : message);
    states->Show(ListState::Failed);
    co_return;
  }
  // Must be stored before the row count is set, because the row callback looks its item up here
  // with at().
  mDataSourceMgr = CollectionsListManager::MakeItems(std::move(*response->Data));
  mLoopListView->SetRowCount(static_cast<int>(mDataSourceMgr.size()));
  states->Show(mDataSourceMgr.empty() ? ListState::Empty : ListState::Ready);
}

ListItem* CollectionsScrollListView::OnGetItemByIndex(int index) {
  return TileRows::NewCollectionRow(*mLoopListView, mDataSourceMgr.at(index));
}

}  // namespace tesselko
