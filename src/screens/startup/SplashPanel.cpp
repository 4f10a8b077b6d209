/*
 * Runs two things side by side: PreLoad, a routine that starts the requests and then fills the
 * bar, and Update, which checks each frame whether the main scene may load. They meet in a few
 * flags: the requests set isNewLoad and isCategoryListLoad, and the end of the bar sets
 * isAnimFinish. Content and ads each have a time limit of their own, so a failed or slow answer
 * delays the start but can't block it.
 */
#include "screens/startup/SplashPanel.h"

#include "ads/AdMediationWrapper.h"
#include "content/catalogue/CategoryPictureCache.h"
#include "content/catalogue/CollectionsListManager.h"
#include "content/net/NetDataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "progress/journey/JourneyDataManager.h"

namespace tesselko {
namespace {

constexpr Seconds PreloadDelay{1.0f};
constexpr Seconds BarFadeTime{0.5f};
constexpr float FirstFill = 0.7f;
constexpr Seconds FirstFillTime{1.3f};
constexpr float SecondFill = 0.9f;
constexpr Seconds SecondFillTime{0.7f};
// How long, from the first frame, the preloads are waited for.
constexpr Seconds TotalTime{5.0f};
constexpr int NewPageSize = 60;

}  // namespace

void SplashPanel::Update() {
  curTime += Time::Delta();
  // The isAnimFinish test also covers the ad deadline, which is 0, and so already past, until
  // PreContinueLoad sets it.
  if (isLoadingScene || !isAnimFinish || !IsContentSettled() || !AreAdsSettled()) return;

  // Set before the load, because Update may run again before the scene changes.
  isLoadingScene = true;
  // The animation stops at 0.9; the last tenth is filled when the wait is really over.
  sliderProgress->SetValue(1);
  Scenes::Load(MainSceneName);
}

Routine SplashPanel::PreLoad() {
  co_await Wait(PreloadDelay);

  // The first two end with this screen: the home tab then fetches for itself.
  StartTask(
      GetCategoryPictureList(CategoryPictureCache::NewCategoryId, 1, "New", NewPageSize, [this] { isNewLoad = true; }));
  StartTask(GetCategoryList());
  GetCollectionsList();
  JourneyDataManager::Instance().GetJourneyPopupData();

  Node& bar = sliderProgress->GetNode();
  Fade(*bar.Get<CanvasGroup>(), 1.0f, BarFadeTime);
  bar.SetActive(true);
  sliderProgress->SetValue(0);
  co_await Wait(BarFadeTime);
  co_await PreContinueLoad();
}

Routine SplashPanel::PreContinueLoad() {
  // A negative setting counts as no wait. The bar takes 1.3 + 0.7 = 2 s, so with the default of 5
  // s the ads can hold the screen for about 3 s after it stops.
  startupAdWaitDeadline = Time::UnscaledNow() + std::max(maxStartupAdWaitSeconds, 0.0f);
  co_await FillBar(FirstFill, FirstFillTime);
  co_await FillBar(SecondFill, SecondFillTime);
  isAnimFinish = true;
}

Routine SplashPanel::FillBar(float to, Seconds duration) {
  // Starts from the bar's present value, so the second call goes on from 0.7 without a jump.
  co_await TweenValue(*this, sliderProgress->Value(), to, duration, [this](float value) {
    sliderProgress->SetValue(value);
  }).SetEase(Ease::InOutSine);
}

Routine SplashPanel::GetCategoryPictureList(int categoryId, int page, std::string categoryName, int pageSize,
                                            std::function<void()> action) {
  auto [success, message, response] =
      co_await NetDataManager::Instance().GetCategoryPictureList(categoryId, page, pageSize, 0);
  if (!success) Log::Error("Failed to get category picture list for category {}: {}", categoryId, message);
  // Leaves without calling the action, so isNewLoad stays false and the screen waits until
  // TotalTime.
  if (!success || !response || !response->Rows) co_return;

  // Just the rows are moved out of the response, so its Total can still be read in the same call.
  CategoryPictureCache::Instance().Set(
      categoryId, BasePictureItemViewData::FromPage(std::move(*response->Rows), categoryId, categoryName), page,
      pageSize, static_cast<int>(response->Total), /*recover=*/false);
  action();
}

Routine SplashPanel::GetCategoryList() {
  auto [success, message, response] = co_await NetDataManager::Instance().GetCategoryList(APIPath::GetCategoryList());
  // An answer without a list must not replace the one from last time.
  if (!success || !response || !response->Data) co_return;

  CategoryPictureCache::Instance().SetCategoryItemListResponse(std::move(response));
  isCategoryListLoad = true;
}

void SplashPanel::GetCollectionsList() {
  CollectionsListManager::Instance().FetchCollectionsListAsync();
}

bool SplashPanel::IsContentSettled() const {
  // The bar is done after about 1 + 0.5 + 2 = 3.5 s; missing content can add some 1.5 s to that,
  // up to the 5 s limit.
  return (isNewLoad && isCategoryListLoad) || curTime >= TotalTime;
}

bool SplashPanel::AreAdsSettled() const {
  AdMediationWrapper* ads = AdMediationWrapper::Instance();
  // With no ad wrapper there is nothing to wait for.
  return !ads || ads->IsStartupAdInitializationFinished() || Time::UnscaledNow() >= startupAdWaitDeadline;
}

}  // namespace tesselko
