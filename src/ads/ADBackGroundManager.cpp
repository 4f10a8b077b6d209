#include "ads/ADBackGroundManager.h"

#include "ads/AdMediationWrapper.h"
#include "engine/core/WallClock.h"

namespace tesselko {
namespace {

// An absence longer than the first gets an app-open ad, and one longer than the second an interstitial.
constexpr Seconds ShowThresholdSeconds = 600;
constexpr Seconds ShortAwayThresholdSeconds = 900;
// Coming back from another ad is no return.
constexpr Seconds LeastTimeSinceAd = 3;
// Lets the game draw itself again first.
constexpr Seconds ShowDelay = 0.5f;

// After a short absence.
Routine ShowAdType1() {
  co_await Wait(ShowDelay);
  if (auto* ads = AdMediationWrapper::Instance()) ads->ShowAppOpenAd(AdTiming::app_resume_from_background);
}

// After a long one.
Routine ShowAdType2() {
  co_await Wait(ShowDelay);
  if (auto* ads = AdMediationWrapper::Instance()) {
    ads->ShowInterstitialAd(AdTiming::app_resume_from_background, /*needNewbieProtection=*/false, /*isJourney=*/false);
  }
}

}  // namespace

void ADBackGroundManager::OnApplicationPause(bool paused) {
  if (paused) {
    RecordPause();
  } else {
    TryDisplayAd();
  }
}

void ADBackGroundManager::OnApplicationFocus(bool focused) {
  if (focused) TryDisplayAd();
}

void ADBackGroundManager::RecordPause() {
  pausedUtcTime = WallClock::UnixMilliseconds();
}

void ADBackGroundManager::TryDisplayAd() {
  if (!pausedUtcTime) return;
  const double awaySeconds = static_cast<double>(WallClock::UnixMilliseconds() - *pausedUtcTime) / 1000;
  ClearStoredPause();
  const AdMediationWrapper* ads = AdMediationWrapper::Instance();
  if (awaySeconds > ShowThresholdSeconds && ads && ads->GetCurCDTime() > LeastTimeSinceAd) {
    StartRoutine(awaySeconds <= ShortAwayThresholdSeconds ? ShowAdType1() : ShowAdType2());
  }
}

}  // namespace tesselko
