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

Routine ShowReturnAd(bool wasShortAbsence) {
  co_await Wait(ShowDelay);
  AdMediationWrapper* ads = AdMediationWrapper::Instance();
  if (!ads) co_return;
  if (wasShortAbsence) {
    ads->ShowAppOpenAd(AdTiming::app_resume_from_background);
  } else {
    ads->ShowInterstitialAd(AdTiming::app_resume_from_background, /*needNewbieProtection=*/false, /*isJourney=*/false);
  }
}

}  // namespace

void ADBackGroundManager::OnApplicationPause(bool paused) {
  if (paused) {
    pausedUtcTime = WallClock::UnixMilliseconds();
  } else {
    TryDisplayAd();
  }
}

void ADBackGroundManager::OnApplicationFocus(bool focused) {
  if (focused) TryDisplayAd();
}

void ADBackGroundManager::TryDisplayAd() {
  const auto pausedAt = std::exchange(pausedUtcTime, std::nullopt);
  if (!pausedAt) return;
  const double awaySeconds = static_cast<double>(WallClock::UnixMilliseconds() - *pausedAt) / 1000;
  const AdMediationWrapper* ads = AdMediationWrapper::Instance();
  if (awaySeconds > ShowThresholdSeconds && ads && ads->GetCurCDTime() > LeastTimeSinceAd) {
    StartRoutine(ShowReturnAd(awaySeconds <= ShortAwayThresholdSeconds));
  }
}

}  // namespace tesselko
