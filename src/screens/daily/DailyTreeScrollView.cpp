/*
 * Feeds the daily list from a disk cache and the server. Either source ends up in the global
 * DailyData, from which RefreshProgress makes a DailyCalendar and RefreshViewData makes the tree
 * of rows; the list then asks OnGetItemByIndex for the rows it needs. A group's index in the tree
 * is also its month's index in the calendar, so the two must be replaced together. The pinned
 * header is moved and filled apart from the rows.
 */
#include "screens/daily/DailyTreeScrollView.h"

#include "content/net/NetDataManager.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "framework/layout/FitUtils.h"
#include "screens/daily/DailyCache.h"
#include "screens/home/banner/LibraryPageDailyItemView.h"
#include "screens/home/tiles/TileRows.h"

namespace tesselko {
namespace {

constexpr const char* FirstDate = "2020-01-01";

// Outlives the list.
struct DailyData {
  std::optional<DailyItemListResponse> cachedDailyData;
  // Set only by an answer that has data, so after a failure the next Start asks again.
  bool hasRequestedDailyData = false;
};

}  // namespace

// ---- Data

void DailyTreeScrollView::Start() {
  // Comes before RefreshProgress, which does nothing while the list is uninitialized.
  mLoopListView->Init(0, *this, [this](int index) { return OnGetItemByIndex(index); });
  mLoopListView->Scroll().onValueChanged.Connect(*this, [this](Vec2) { UpdateStickeyHeadPos(false); });
  // The pinned copy is no row of the list, so NewMonthHeader never sets it up.
  InitHeader(*mStickeyHeadItem);
  states->onRetry.Connect(*this, &DailyTreeScrollView::ReTryGetList);

  DailyData& data = Global<DailyData>();
  if (!data.cachedDailyData) data.cachedDailyData = DailyCache::Load();
  RefreshProgress();
  if (!data.hasRequestedDailyData) StartTask(GetDailyDataWithCache());
}

void DailyTreeScrollView::ReTryGetList() {
  StartTask(GetDailyDataWithCache());
}

Routine DailyTreeScrollView::GetDailyDataWithCache() {
  // With cached rows on screen, neither loading nor a failure covers them.
  if (mLoopListView->RowCount() == 0) states->Show(ListState::Loading);
  auto [success, message, response] =
      co_await NetDataManager::Instance().GetDailyItemsList(FirstDate, WallClock::LocalNow().Format("yyyy-MM-dd"));
  if (!response || !response->Data) {
    if (mLoopListView->RowCount() == 0) states->Show(ListState::Failed);
    Log::Error("获取Daily列表失败: {}", success ? "the answer has no data" : message);
    co_return;
  }
  // Saved first, because the next statement moves the response away.
  DailyCache::Save(*response);
  Global<DailyData>() = {.cachedDailyData = std::move(response), .hasRequestedDailyData = true};
  RefreshProgress();
}

void DailyTreeScrollView::RefreshProgress() {
  const auto& response = Global<DailyData>().cachedDailyData;
  if (!response || !mLoopListView->IsInitialized()) return;
  RefreshViewData(DailyCalendar::From(*response->Data, WallClock::LocalNow()));
}

void DailyTreeScrollView::RefreshViewData(DailyCalendar fresh) {
  // Has to be read while the calendar and the tree still describe the rows on screen.
  const std::optional<ReadingPosition> position = FindReadingPosition();

  TreeRows rows{fresh.today ? 1 : 0};
  for (const DailyMonth& month : fresh.months) {
    // Looks the month up in the old calendar, whose index the old tree understands. A known month
    // keeps its fold, and a new one starts unfolded.
    const auto known = calendar.IndexOfMonth(month.key);
    rows.AddGroup(TileRows::RowsFor(month.pictures), !known || mTreeItemCountMgr.IsExpanded(*known));
  }
  mTreeItemCountMgr = std::move(rows);
  calendar = std::move(fresh);
  todayDailyItemviewData = calendar.today ? HomeBannerCategoryItemViewData::From(*calendar.today) : nullptr;
  isRefreshDaliyData = true;

  const int rowCount = mTreeItemCountMgr.RowCount();
  states->Show(rowCount > 0 ? ListState::Ready : ListState::Empty);
  mLoopListView->SetRowCount(rowCount);
  if (position && rowCount > 0) ReturnTo(*position);
  // A month can keep its index while its count changes, so the pinned header is refilled even for
  // the same group.
  UpdateStickeyHeadPos(true);
}

// ---- Position

std::optional<DailyTreeScrollView::ReadingPosition> DailyTreeScrollView::FindReadingPosition() const {
  // A negative row means that nothing is at the top, so there is no position to keep.
  const int row = mLoopListView->RowAt(0);
  if (row < 0) return std::nullopt;

  ReadingPosition position{.distance = mLoopListView->RowStart(row)};
  if (const auto place = mTreeItemCountMgr.PlaceOf(row)) {
    const DailyMonth& month = calendar.months[place->group];
    position.monthKey = month.key;
    // Turns a row of pictures into its first picture: with 3 to a row, child 2 starts at picture
    // 6. The day of that picture is kept, since new pictures may shift the rows.
    if (place->child) position.day = month.DayOf(*place->child * FitUtils::picCount());
  }
  return position;
}

void DailyTreeScrollView::ReturnTo(const ReadingPosition& position) {
  if (!position.monthKey) return mLoopListView->MoveTo(0, position.distance);
  const auto month = calendar.IndexOfMonth(*position.monthKey);
  // The month is gone from the new data, so the list goes back to its top.
  if (!month) return mLoopListView->MoveTo(0);

  // Stays the target if the month is folded or the day is gone. Otherwise the picture's row is
  // added: with 3 to a row, picture 7 lies 1 + 7 / 3 = 3 rows below the header.
  int row = mTreeItemCountMgr.HeaderRow(*month);
  if (position.day && mTreeItemCountMgr.IsExpanded(*month)) {
    if (const auto picture = calendar.months[*month].IndexOfDay(*position.day))
      row += 1 + *picture / FitUtils::picCount();
  }
  mLoopListView->MoveTo(row, position.distance);
}

void DailyTreeScrollView::OnExpandClicked(int monthIndex) {
  // A header that has not been filled yet reports -1.
  if (monthIndex < 0 || monthIndex >= mTreeItemCountMgr.GroupCount()) return;
  const int header = mTreeItemCountMgr.HeaderRow(monthIndex);
  // A header scrolled out above the top has a negative start, say -340, while its pinned copy is
  // at 0. Clamping puts the real header where the copy was tapped; a header at 250 stays at 250.
  const float distance = std::max(mLoopListView->RowStart(header), 0.0f);
  mTreeItemCountMgr.SetExpanded(monthIndex, !mTreeItemCountMgr.IsExpanded(monthIndex));
  mLoopListView->SetRowCount(mTreeItemCountMgr.RowCount());
  mLoopListView->MoveTo(header, distance);
  UpdateStickeyHeadPos(true);
}

// Runs at each scroll change, so it refills the texts only on request, when the header reappears
// or when the month changes. The position is set every time, because the next header may be
// pushing this one.
void DailyTreeScrollView::UpdateStickeyHeadPos(bool refreshContent) {
  Node& node = mStickeyHeadItem->GetNode();
  const auto pinned = mTreeItemCountMgr.FindStickyHeader(*mLoopListView, node.Size().y);
  const bool appears = !node.IsActiveSelf();
  node.SetActive(pinned.has_value());
  if (!pinned) return;
  if (refreshContent || appears || pinned->group != mStickeyHeadItem->TreeItemIndex())
    mStickeyHeadItem->SetItemData(calendar.months[pinned->group], pinned->group, true);
  node.SetAnchoredPosition({0, pinned->pushedBy});
}

// ---- Rows

ListItem* DailyTreeScrollView::OnGetItemByIndex(int index) {
  // A row outside every group is the head card, and a place without a child is a month's header.
  const auto place = mTreeItemCountMgr.PlaceOf(index);
  if (!place) return NewHeadCard();
  if (!place->child) return NewMonthHeader(place->group);
  return TileRows::NewPictureRow(*mLoopListView, calendar.months[place->group].pictures, *place->child,
                                 TileRows::DailyPictures);
}

ListItem* DailyTreeScrollView::NewHeadCard() {
  ListItem& item = mLoopListView->NewItem(HeadCardRow);
  auto& card = *item.GetNode().GetInChildren<LibraryPageDailyItemView>();
  // A list item may come back for reuse, so the flag on it lets Init run only the first time.
  if (!std::exchange(item.isInitialized, true)) card.Init();
  // Passes true only for the first fill after the calendar has changed; the exchange clears the
  // flag.
  card.SetItemData(todayDailyItemviewData, false, std::exchange(isRefreshDaliyData, false));
  return &item;
}

ListItem* DailyTreeScrollView::NewMonthHeader(int monthIndex) {
  ListItem& item = mLoopListView->NewItem(MonthRow);
  auto& header = *item.GetNode().Get<TreeViewItemHead>();
  if (!std::exchange(item.isInitialized, true)) InitHeader(header);
  header.SetItemData(calendar.months[monthIndex], monthIndex, mTreeItemCountMgr.IsExpanded(monthIndex));
  return &item;
}

void DailyTreeScrollView::InitHeader(TreeViewItemHead& header) {
  header.Init();
  header.onClick.Connect(*this, &DailyTreeScrollView::OnExpandClicked);
}

}  // namespace tesselko
