/*
 * Shows one collection's pictures from the cache or, failing that, from the server. ShowView
 * records what is wanted and Load acts on it, so a retry only has to call Load again. Both sources
 * end in ApplyCategoryPictureList, which swaps the data, picks the list state and scrolls to the
 * top.
 */
#include "screens/collections/CollectionDetailGridView.h"

#include "content/catalogue/CategoryPictureCache.h"
#include "content/net/NetDataManager.h"
#include "engine/core/Log.h"
#include "screens/home/tiles/TileRows.h"

namespace tesselko {
namespace {

// Of the list's width: lets the last row scroll clear of the buy button.
constexpr float EndPaddingShare = 0.5f;

}  // namespace

void CollectionDetailGridView::Awake() {
  states->onRetry.Connect(*this, &CollectionDetailGridView::Load);
}

void CollectionDetailGridView::ShowView(bool isUnlock, int categoryId, int pageNo, int pageSize,
                                        const CollectionDetailOpenData& categoryItemData) {
  mTxtCount->SetText(std::to_string(categoryItemData.GetDiamandCount()));
  mTxtTitle->SetText(categoryItemData.GetName());
  // The name is copied into the request because the fetch can outlast the caller's data.
  wanted = {isUnlock, categoryId, pageNo, pageSize, categoryItemData.GetName()};
  Load();
}

void CollectionDetailGridView::RefreshViewItems() {
  // OnEnable can run before the first ShowView has set up the list.
  if (mLoopListView->IsInitialized()) mLoopListView->Refresh();
}

void CollectionDetailGridView::Load() {
  // Comes before the cache lookup too: an older fetch left running would later replace the cached
  // pictures with those of another collection.
  fetching.Stop();
  if (const PictureItemList* cached = CategoryPictureCache::Instance().TryGet(wanted.categoryId)) {
    ApplyCategoryPictureList(*cached);
    return;
  }
  // Takes the previous collection's tiles away. It also sets the Empty state, so Loading has to be
  // shown after it.
  ApplyCategoryPictureList({});
  states->Show(ListState::Loading);
  fetching = StartTask(Fetch(wanted));
}

Routine CollectionDetailGridView::Fetch(PageRequest request) {
  auto [success, message, page] = co_await NetDataManager::Instance().GetCategoryPictureList(
      request.categoryId, request.pageNo, request.pageSize, 0);
  // The rows decide, not the success flag: an answer that succeeded without rows is a failure as
  // well.
  if (!page || !page->Rows) {
    Log::Error("获取分类列表失败: {}", success ? "the answer has no rows" : message);
    states->Show(ListState::Failed);
    co_return;
  }

  auto pictures = BasePictureItemViewData::FromPage(std::move(*page->Rows), request.categoryId, request.name);
  for (const PictureItemPtr& picture : pictures) {
    picture->IsCollection = true;
    picture->IsCollectionUnlock = request.isUnlock;
    // Only the first picture of a locked collection is free. front() is reached only inside the
    // loop, so not for an empty page.
    picture->IsFree = !request.isUnlock && picture == pictures.front();
  }
  // Takes a copy, and must come before the next statement moves the pictures into the cache.
  ApplyCategoryPictureList(pictures);
  CategoryPictureCache::Instance().Set(request.categoryId, std::move(pictures), 1, request.pageSize,
                                       static_cast<int>(page->Total), false);
}

void CollectionDetailGridView::ApplyCategoryPictureList(PictureItemList pictures) {
  mDataSourceMgr = std::move(pictures);
  states->Show(mDataSourceMgr.empty() ? ListState::Empty : ListState::Ready);

  RecycledList& list = *mLoopListView;
  // The list is set up once. Its row callback reads mDataSourceMgr at call time, so later
  // collections need only a new row count.
  if (!list.IsInitialized()) {
    list.Init(0, *this, [this](int row) { return TileRows::NewPictureRow(*mLoopListView, mDataSourceMgr, row); });
    list.SetEndPadding(list.GetNode().Size().x * EndPaddingShare);
  }
  list.SetRowCount(TileRows::RowsFor(mDataSourceMgr));
  list.Scroll().SetVerticalNormalizedPosition(1);
}

}  // namespace tesselko
