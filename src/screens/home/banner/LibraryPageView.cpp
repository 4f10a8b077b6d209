/*
 * Runs the banner carousel on a recycled list in which a row's page is the row modulo the page
 * count. Init shows the banner already known, then a coroutine asks for the day's one and retries
 * a few times. Either banner goes through ProcessBannerData, which replaces the pages, the row
 * count and the dots together. From then on the timer in Update and the end of a drag both move
 * the carousel by setting the snap's target, and the snap reports the nearest row back for the
 * dots and the show event.
 */
#include "screens/home/banner/LibraryPageView.h"

#include "analytics/AppAnalyticEventName.h"
#include "analytics/AppAnalyticHandler.h"
#include "content/net/NetDataManager.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/core/WallClock.h"
#include "screens/home/banner/BannerCache.h"
#include "screens/home/banner/BannerLayout.h"
#include "screens/home/banner/LibraryPageCategoryItemView.h"
#include "screens/home/banner/LibraryPageDailyItemView.h"

namespace tesselko {
namespace {

// With 4 pages the list has 400 rows.
constexpr int Copies = 100;
constexpr Seconds AutoScrollInterval = 5;
constexpr int MaxBannerRetry = 3;
constexpr Seconds RetryDelay = 2;
// A slower release stays on the nearest page.
constexpr float FlickUnitsPerSecond = 50;

// Held in Global, so a carousel built later in the same run starts from this answer and doesn't
// ask again.
struct FetchedBanner {
  std::optional<HomeBannerDataResponse> response;
};

}  // namespace

void LibraryPageView::Init() {
  if (mLoopListView->IsInitialized()) return;
  // The one row matches the blank page that `pages` starts with, so there is something to show
  // before any banner is known.
  mLoopListView->Init(1, *this, [this](int pageIndex) { return OnGetItemByIndex(pageIndex); });
  mLoopListView->Scroll().onEndDrag.Connect(*this, &LibraryPageView::OnEndDrag);
  snap->onNearestChanged.Connect(*this, &LibraryPageView::OnSnapNearestChanged);

  const auto& fetched = Global<FetchedBanner>().response;
  // An answer from this run goes before the one saved on disk.
  if (const auto known = fetched ? fetched : BannerCache::LoadBannerDataFromDisk()) ProcessBannerData(*known);
  RefreshDataIfNeeded();
}

void LibraryPageView::RefreshDataIfNeeded() {
  // A call from OnEnable before Init does nothing; Init asks by itself once the list is ready.
  if (!mLoopListView->IsInitialized() || request.IsRunning() || Global<FetchedBanner>().response) return;
  request = StartTask(GetHomeBannerData(WallClock::LocalNow().Format("yyyy-MM-dd")));
}

void LibraryPageView::OnEnable() {
  timeOnPage = 0;
  RefreshDataIfNeeded();
}

// Turns the page after AutoScrollInterval without a drag. With 4 pages the last row is 399, which
// shows page 3, so the list first jumps to row 3, which shows the same page, and turns on from
// there.
void LibraryPageView::Update() {
  // A drag holds the timer at zero, so a full interval passes after it ends.
  timeOnPage = mLoopListView->Scroll().IsDragging() ? 0 : timeOnPage + Time::Delta();
  if (timeOnPage < AutoScrollInterval) return;
  timeOnPage = 0;
  // Left alone for long enough it would reach its last copy, so it steps back to the same page of an early one.
  if (snap->NearestRow() + 1 == mLoopListView->RowCount()) mLoopListView->MoveTo(CurrentPage());
  snap->SetTarget(snap->NearestRow() + 1);
}

void LibraryPageView::OnRectChanged() {
  FitToWidth();
}

// Pages are as wide as the carousel.
void LibraryPageView::FitToWidth() {
  const float width = GetNode().Size().x;
  if (width <= 0) return;
  GetNode().SetHeight(BannerHeight(width));
  // Until the list is initialised the exchange is skipped, so pagesWidth stays unset and the first
  // call after Init still lays out the pages.
  if (!mLoopListView->IsInitialized() || std::exchange(pagesWidth, width) == width) return;
  // The row is noted before the refresh and restored after it, because rows of another width start
  // at other offsets.
  const int row = std::max(mLoopListView->RowAt(1), 0);
  mLoopListView->Refresh();
  mLoopListView->MoveTo(row);
}

Routine LibraryPageView::GetHomeBannerData(std::string date) {
  for (;;) {
    auto [success, message, response] = co_await NetDataManager::Instance().GetHomeBannerDataList(date);
    if (response && response->Data) {
      BannerCache::SaveBannerDataToDisk(*response);
      ProcessBannerData(*response);
      // Comes last, since the move uses up the answer that the two calls above read. Once it is
      // set, RefreshDataIfNeeded asks no more.
      Global<FetchedBanner>().response = std::move(response);
      co_return;
    }
    // The count is not reset: the first three failures wait and ask again, the fourth ends the
    // request, and a later request gets a single try.
    if (++bannerRetryCount > MaxBannerRetry) {
      Log::Error("failed to get home banner data: {}", success ? "The answer has no data" : message);
      co_return;
    }
    co_await Wait(RetryDelay);
  }
}

void LibraryPageView::ProcessBannerData(const HomeBannerDataResponse& response) {
  using Page = HomeBannerCategoryItemViewData;
  const HomeBannerData data = response.Data.value_or(HomeBannerData{});
  // Page 0 exists even without a daily banner, as a blank one, so the collections start at 1 in
  // either case.
  pages = {data.DailyBanner ? Page::From(*data.DailyBanner) : std::make_shared<Page>()};
  if (data.CategoryList) {
    for (const auto& collection : *data.CategoryList) pages.push_back(Page::From(collection));
  }

  const int pageCount = static_cast<int>(pages.size());
  mLoopListView->SetRowCount(Copies * pageCount);
  // Starts on the second copy, so that there are pages to go back to: with 4 pages, row 4 shows
  // page 0 and rows 0 to 3 lie before it.
  mLoopListView->MoveTo(pageCount);
  timeOnPage = 0;
  dots->ResetDots(pageCount);
  dots->SetCurrent(CurrentPage());
  AppAnalyticHandler::LogEvent(AppAnalyticEventName::library_page_show);
}

ListItem* LibraryPageView::OnGetItemByIndex(int pageIndex) {
  const std::size_t page = pageIndex % pages.size();
  ListItem& item = mLoopListView->NewItem(page == 0 ? "DailyPrefab" : "ItemPrefab");
  Node& node = item.GetNode().SetWidth(mLoopListView->ViewLength());
  // Both kinds of page derive from BannerCard, so this one call initialises either, on the item's
  // first use only.
  if (!std::exchange(item.isInitialized, true)) node.Get<BannerCard>()->Init();
  if (page == 0) {
    node.Get<LibraryPageDailyItemView>()->SetItemData(pages[page], true, true);
  } else {
    node.Get<LibraryPageCategoryItemView>()->SetItemData(pages[page]);
  }
  return &item;
}

// A flick goes on to the next page in its direction, which is the nearest one if that has yet to be reached.
void LibraryPageView::OnEndDrag() {
  const float velocity = mLoopListView->Scroll().Velocity().x;
  const int nearest = snap->NearestRow();
  const float leftEdge = mLoopListView->RowStart(nearest);
  int target = nearest;
  // With the nearest page's start at 30, a velocity of 80 goes to the page before it. With its
  // start at -30 that page is still on its way in, so it stays the target.
  if (velocity >= FlickUnitsPerSecond && leftEdge >= 0) target = nearest - 1;
  if (velocity <= -FlickUnitsPerSecond && leftEdge <= 0) target = nearest + 1;
  snap->SetTarget(target);
}

void LibraryPageView::OnSnapNearestChanged(int row) {
  dots->SetCurrent(CurrentPage());
  const ListItem* item = mLoopListView->ShownRow(row);
  // The daily page has no such component and is passed over here; it reports its own show in
  // SetItemData.
  if (auto* collection = item ? item->GetNode().Get<LibraryPageCategoryItemView>() : nullptr) collection->LogShow();
}

}  // namespace tesselko
