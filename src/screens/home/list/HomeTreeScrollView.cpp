#include "screens/home/list/HomeTreeScrollView.h"

#include "content/catalogue/CategoryPictureCache.h"
#include "content/catalogue/CollectionsListManager.h"
#include "engine/core/Wait.h"
#include "framework/layout/FitUtils.h"
#include "framework/menu/MenuController.h"
#include "saves/AppDomainFlags.h"
#include "screens/home/banner/LibraryPageView.h"
#include "screens/home/chips/LibraryCategoryGridPopup.h"
#include "screens/home/chips/MainStickyHeadCategoryList.h"
#include "screens/home/tiles/CollectionsPictureItemComponent.h"
#include "screens/home/tiles/PictureTileRow.h"

namespace tesselko {
namespace {

constexpr int FirstLoadDelayFrames = 2;
constexpr int FirstLoadRetries = 3;
// The next page is fetched when no more than this share of the list is left below the view.
constexpr float NextPageShare = 0.1f;
constexpr float PullRefreshUnits = 180;

// The T of a row, initialised if this is the row node's first use.
template <class T>
T& Prepared(ListItem& row) {
  T& component = *row.GetNode().Get<T>();
  if (!std::exchange(row.isInitialized, true)) component.Init();
  return component;
}

}  // namespace

void HomeTreeScrollView::Start() {
  FitUtils::ChackPhoneType();
  rows = feed.Rows(FitUtils::picCount());
  mLoopListView->Init(rows.Count(), *this, [this](int index) { return OnGetItemByIndex(index); });
  UpdateStickeyHeadPos();

  mLoopListView->Scroll().onValueChanged.Connect(*this, &HomeTreeScrollView::OnScrollContentPosChanged);
  feed.onChanged.Connect(*this, &HomeTreeScrollView::OnFeedChanged);
  feed.FetchCollectionsAndRefresh();
  StartTask(FitInData());
}

void HomeTreeScrollView::OnEnable() {
  if (!mLoopListView->IsInitialized()) return;
  HideRefreshIndicator();
  // For the tiles' badges, which the game just left may have changed.
  RefreshCategoryPictureList();
  RefreshDataOnEnable();
}

void HomeTreeScrollView::Update() {
  decodePause.Update(*mLoopListView, feed.IsPageLoading());
}

void HomeTreeScrollView::OnDisable() {
  decodePause.Reset();
}

Routine HomeTreeScrollView::FitInData() {
  co_await WaitFrames(FirstLoadDelayFrames);
  if (feed.CategoryId() != 0) co_return;
  feed.Select(CategoryPictureCache::NewCategoryId, "New", FirstLoadRetries);
  // A new player starts on the pictures, where the tutorial points.
  if (AppDomainFlags::Get().IsFirstDay) mLoopListView->MoveTo(rows.ChipRow());
}

void HomeTreeScrollView::RefreshDataOnEnable() {
  if (homePageViewList) homePageViewList->RefreshDataIfNeeded();
  if (mCategoryList) mCategoryList->RefreshDataIfNeeded();
  feed.LoadIfNeeded();
}

// ---- What the player chooses

void HomeTreeScrollView::MoveToTop() {
  if (mLoopListView->IsInitialized()) mLoopListView->MoveTo(0);
}

void HomeTreeScrollView::OnCatagoryItemClicked(int /*index*/, int categoryId, const std::string& categoryName) {
  if (categoryId != feed.CategoryId()) feed.Select(categoryId, categoryName);
}

void HomeTreeScrollView::OnExpendPanelSelectCatagory(int index, int categoryId, const std::string& categoryName) {
  if (categoryId == feed.CategoryId()) return;
  mCategoryList->SetSelectItem(index);
  mCategoryList->MoveToSelectItemPos(index);
  OnCatagoryItemClicked(index, categoryId, categoryName);
}

void HomeTreeScrollView::OnExpandClicked() {
  MenuController::ShowPopup<LibraryCategoryGridPopup>(
      CategoryGridMenuOverlayOpenData{.selectedCategoryID = feed.CategoryId()});
}

// ---- Rows

void HomeTreeScrollView::OnFeedChanged(HomeFeed::Change change) {
  change == HomeFeed::Change::Category ? ApplyCategoryPictureList() : RefreshCategoryPictureList();
}

void HomeTreeScrollView::ApplyCategoryPictureList() {
  const bool wasPinned = mCategoryList && mCategoryList->IsSticky();
  RefreshCategoryPictureList();
  if (wasPinned) mLoopListView->MoveTo(rows.ChipRow());
  UpdateStickeyHeadPos();
}

// The refresh indicator renumbers the rows as it comes and goes. What is on screen stays there all the same, and
// the list's spring closes any gap this leaves at the top.
void HomeTreeScrollView::RefreshCategoryPictureList() {
  const int oldChipRow = std::exchange(rows, feed.Rows(FitUtils::picCount())).ChipRow();
  const int shift = rows.ChipRow() - oldChipRow;
  const int steadyRow = std::max(mLoopListView->RowAt(0), oldChipRow);
  const float steadyStart = mLoopListView->RowStart(steadyRow);
  mLoopListView->SetRowCount(rows.Count());
  if (shift != 0) mLoopListView->ScrollBy(mLoopListView->RowStart(steadyRow + shift) - steadyStart);
  UpdateStickeyHeadPos();
}

ListItem* HomeTreeScrollView::OnGetItemByIndex(int index) {
  using enum HomeRow::Kind;
  const HomeRow row = rows.At(index);
  switch (row.kind) {
    case Banner:
      return &GetBannerItem();
    case Chips:
      return &GetChipItem();
    case Pictures:
      return &GetPictureRowItem(row.index);
    case Collection:
      return &GetCollectionItem(row.index);
    case Placeholder:
      return &GetPlaceholderItem();
    case RefreshIndicator:
    case PageLoading:
      return &mLoopListView->NewItem(SpinnerRow);
    case End:
      return &mLoopListView->NewItem(EndRow);
  }
  return nullptr;
}

ListItem& HomeTreeScrollView::GetBannerItem() {
  ListItem& item = mLoopListView->NewItem(BannerRow);
  homePageViewList = Prepared<LibraryPageView>(item);
  return item;
}

// The row only keeps the chips' place in the list: they themselves live in the sticky host.
ListItem& HomeTreeScrollView::GetChipItem() {
  ListItem& item = mLoopListView->NewItem(ChipRow);
  if (mCategoryList) return item;

  mCategoryList = item.GetNode().Get<MainStickyHeadCategoryList>();
  mCategoryList->SetClickItemCallback(*this, std::bind_front(&HomeTreeScrollView::OnCatagoryItemClicked, this));
  mCategoryList->SetExpendButtonCallBack(*this, [this] { OnExpandClicked(); });
  mCategoryList->AttachToStickyHost(*mStickeyHeadItemTopPosition);
  mCategoryList->Init(*this);
  return item;
}

ListItem& HomeTreeScrollView::GetPictureRowItem(int row) {
  ListItem& item = mLoopListView->NewItem(PictureRow);
  Prepared<LibraryPictureItemList>(item).ShowRow(feed.Pictures(), row);
  return item;
}

ListItem& HomeTreeScrollView::GetCollectionItem(int collection) {
  ListItem& item = mLoopListView->NewItem(CollectionRow);
  Prepared<CollectionsPictureItemComponent>(item).SetItemData(
      CollectionsListManager::Instance().GetCollectionData().at(collection));
  return item;
}

ListItem& HomeTreeScrollView::GetPlaceholderItem() {
  ListItem& item = mLoopListView->NewItem(PlaceholderRow);
  // As high as the view under the chips, so that pinned chips stay pinned while a category loads.
  item.GetNode().SetHeight(mLoopListView->ViewLength() - mStickeyHeadItemTopPosition->Size().y);
  auto& state = *item.GetNode().GetInChildren<ListStateView>();
  if (!std::exchange(item.isInitialized, true)) state.onRetry.Connect(*this, &HomeTreeScrollView::RefreshDataOnEnable);
  state.Show(feed.State());
  return item;
}

// ---- Scrolling

void HomeTreeScrollView::OnScrollContentPosChanged(Vec2 position) {
  UpdateStickeyHeadPos();
  if (position.y <= NextPageShare) feed.LoadNextPage();
  CheckPullToRefresh();
}

void HomeTreeScrollView::UpdateStickeyHeadPos() {
  if (!mCategoryList) return;
  mCategoryList->SetHeaderVisible(mLoopListView->RowCount() > 0);
  mCategoryList->SetHeaderTopPosition(-mLoopListView->RowStart(rows.ChipRow()));
}

// Measured in units, not in shares of the list, which would put the refresh out of reach in a long one.
void HomeTreeScrollView::CheckPullToRefresh() {
  const ScrollRect& scroll = mLoopListView->Scroll();
  if (!scroll.IsDragging()) hasPulled = false;
  if (!scroll.IsDragging() || hasPulled || -scroll.Overscroll().y < PullRefreshUnits) return;
  if (feed.CategoryId() <= 0 || feed.IsBusy()) return;
  hasPulled = true;
  feed.Refresh();
  RefreshDataOnEnable();
}

}  // namespace tesselko
