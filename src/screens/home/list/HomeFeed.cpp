/*
 * Holds the selected category's pictures and loading state, and emits onChanged so that the view
 * can set its rows again. Selecting, loading and refreshing start their routine through Begin,
 * which stops the one before it. Picture routines go through FetchPage, which writes the shared
 * picture cache and reads the list back from it. A loading routine ends in Finish, which clears
 * the activity and emits once more. The collections between the picture rows are fetched apart
 * from this, so a change of category does not stop them.
 */
#include "screens/home/list/HomeFeed.h"

#include "content/catalogue/CategoryPictureCache.h"
#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/catalogue/CollectionsListManager.h"
#include "content/net/NetDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "saves/AppDomainFlags.h"

namespace tesselko {
namespace {

constexpr Seconds RetryDelay = 1;
constexpr Seconds IdleRefreshTime = 1.5f;

// The manager refuses while a fetch is under way, be it the start-up screen's, so that one is waited for.
Task<bool> FetchCollections() {
  auto& manager = CollectionsListManager::Instance();
  co_await WaitWhile([&manager] { return manager.IsFetching(); });
  co_return co_await manager.FetchCollectionsListAsync();
}

}  // namespace

void HomeFeed::FetchCollectionsAndRefresh() {
  tasks.Start([this]() -> Routine {
    if (co_await FetchCollections()) onChanged.Emit(Change::Contents);
  });
}

void HomeFeed::Select(int id, std::string name, int retryCount) {
  // A stopped request never reaches its Finish, so the activity and the refresh flag that it would
  // have cleared are reset here.
  request.Stop();
  activity = Activity::None;
  isRefreshing = false;
  nextPageNotBefore = 0;
  categoryId = id;
  categoryName = std::move(name);
  pictures = HeldPictures();
  state = ListState::Loading;
  // Emitted before any loading starts, so listeners first see the held pictures as a change of
  // category; BeginLoading then emits Contents for the same list.
  onChanged.Emit(Change::Category);
  if (NeedsLoading()) BeginLoading(retryCount);
}

void HomeFeed::LoadIfNeeded() {
  if (activity == Activity::None && NeedsLoading()) BeginLoading(0);
}

void HomeFeed::LoadNextPage() {
  const auto& cache = CategoryPictureCache::Instance();
  // An empty list is left to the first-page load. The time check holds off the scroll events that
  // follow a page which brought nothing.
  if (IsBusy() || pictures.empty() || cache.IsTotalData(categoryId) || Time::UnscaledNow() < nextPageNotBefore) return;
  Begin(Activity::NextPage, GetCategoryNewPagePictureList());
}

void HomeFeed::Refresh() {
  if (IsBusy()) return Log::Info("下拉刷新被阻止 - 状态检查失败");
  isRefreshing = true;
  if (NeedsLoading()) {
    BeginLoading(0);
  } else {
    // There is nothing to fetch, so the activity stays None, and isRefreshing alone keeps IsBusy
    // true until the wait is over.
    Begin(Activity::None, EndIdleRefresh());
  }
}

void HomeFeed::HideRefreshIndicator() {
  if (std::exchange(isRefreshing, false)) onChanged.Emit(Change::Contents);
}

HomeRows HomeFeed::Rows(int picturesPerRow) const {
  return {.categoryId = categoryId,
          .pictureCount = static_cast<int>(pictures.size()),
          .picturesPerRow = picturesPerRow,
          .collectionCount = static_cast<int>(CollectionsListManager::Instance().GetCollectionData().size()),
          .isRefreshing = isRefreshing,
          .isPageLoading = IsPageLoading(),
          .holdsAllPictures = CategoryPictureCache::Instance().IsTotalData(categoryId)};
}

bool HomeFeed::NeedsLoading() const {
  if (IsCollections()) return CollectionsListManager::Instance().GetCollectionData().empty();
  // Cached or preset pictures do not count as arrived: the first page is still asked for once. A
  // category whose page came back empty is asked for again the next time.
  return categoryId > 0 && (!requestedCategories.contains(categoryId) || pictures.empty());
}

// On the first day the pictures that ship with the game stand in for "New", so there is something to play offline.
PictureItemList HomeFeed::HeldPictures() const {
  if (const PictureItemList* cached = CategoryPictureCache::Instance().TryGet(categoryId)) return *cached;
  if (categoryId != CategoryPictureCache::NewCategoryId || !AppDomainFlags::Get().IsFirstDay) return {};
  return BasePictureItemViewData::FromPage(CategoryPictureLocalData::Instance().GetPreset8(), categoryId, categoryName);
}

void HomeFeed::Begin(Activity next, Routine work) {
  request.Stop();
  activity = next;
  state = ListState::Loading;
  // The activity is set by now, so rows built in answer to this already have the spinner for a
  // next page. The work starts afterwards, so its own Finish comes later.
  onChanged.Emit(Change::Contents);
  request = tasks.Start(std::move(work));
}

void HomeFeed::BeginLoading(int retryCount) {
  Begin(Activity::FirstPage, IsCollections() ? GetCollectionsList() : GetCategoryPictureList(retryCount));
}

void HomeFeed::Finish(ListState outcome) {
  activity = Activity::None;
  isRefreshing = false;
  state = outcome;
  onChanged.Emit(Change::Contents);
}

Routine HomeFeed::GetCategoryPictureList(int retryCount) {
  auto fetched = co_await FetchPage(1);
  // The count is of extra tries: with 3, a failing page is asked for up to four times, with
  // RetryDelay between tries.
  for (; !fetched.success && retryCount > 0; --retryCount) {
    co_await Wait(RetryDelay);
    fetched = co_await FetchPage(1);
  }
  if (!fetched.success) Log::Error("Fail: {}", fetched.message);
  // Empty is right even if pictures came, as the state only matters while there are none.
  Finish(fetched.success ? ListState::Empty : ListState::Failed);
}

Routine HomeFeed::GetCategoryNewPagePictureList() {
  const auto heldBefore = pictures.size();
  const auto fetched = co_await FetchPage(CategoryPictureCache::Instance().GetCurPage(categoryId, PageSize) + 1);
  if (!fetched.success) Log::Error("Fail: {}", fetched.message);
  // Taking the spinner's row away moves the list, which would otherwise ask again at once, and for ever.
  if (pictures.size() == heldBefore) nextPageNotBefore = Time::UnscaledNow() + RetryDelay;
  // The pictures held before are still there after a failure, so the state is passed back as it is
  // and does not turn to Failed.
  Finish(state);
}

Routine HomeFeed::GetCollectionsList() {
  Finish(co_await FetchCollections() ? ListState::Empty : ListState::Failed);
}

Routine HomeFeed::EndIdleRefresh() {
  co_await Wait(IdleRefreshTime);
  HideRefreshIndicator();
}

Task<NetStatus> HomeFeed::FetchPage(int page) {
  auto [success, message, response] =
      co_await NetDataManager::Instance().GetCategoryPictureList(categoryId, page, PageSize, 0);
  // An answer without rows counts as a failure even if the request succeeded, so the cache is left
  // alone and the category is not marked as arrived.
  if (!response || !response->Rows) co_return {.message = success ? "The answer has no rows" : message};

  const bool isFirst = page == 1;
  if (isFirst) requestedCategories.insert(categoryId);
  CategoryPictureCache::Instance().Set(
      categoryId, BasePictureItemViewData::FromPage(std::move(*response->Rows), categoryId, categoryName), page,
      PageSize, static_cast<int>(response->Total), isFirst);
  // Read back from the cache, because a later page was appended there and the list needs the
  // earlier pages too.
  pictures = HeldPictures();
  co_return {.success = true};
}

}  // namespace tesselko
