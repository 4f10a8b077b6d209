/*
 * Keeps one banner at the bottom of the screen and separates the wish to show it from its
 * creation, so Show may come before SetUp. Service callbacks update the load state and report
 * impressions and revenue. During a drag those reports are queued and auto-refresh is off; both
 * resume a quarter of a second after the drag ends, while Hide sends the queue at once.
 */
#include "ads/BannerAd.h"

#include "ads/AdReports.h"
#include "ads/ConsentManager.h"
#include "analytics/AnalyticCounters.h"
#include "analytics/AppAnalyticHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"

namespace tesselko {
namespace {

// Real time. Long enough to bridge the gap between two quick drags.
constexpr Seconds BannerRefreshResumeDelay = 0.25f;

// Centred, and `bottomOffsetDp` above the bottom of an area the size of the safe area.
Vec2 TopLeftDp(const AdMediation& service, float bottomOffsetDp) {
  const Vec2 safe = Screen::SafeArea().Size();
  // Each side falls back to the full screen on its own when the safe area reports zero or less.
  const Vec2 areaPixels{safe.x > 0 ? safe.x : Screen::Size().x, safe.y > 0 ? safe.y : Screen::Size().y};
  // Pixels become dp before the banner is subtracted. For example, 1080 x 2400 pixels at density 3
  // are 360 x 800 dp; a 320 x 50 banner leaves 40 x 750, and an offset of 8 puts its corner at
  // (20, 742). The floor of 1 also prevents a division by zero.
  const Vec2 spare = areaPixels / std::max(service.ScreenDensity(), 1.0f) - BannerSizeDp(service.IsTablet());
  return glm::max(Vec2{spare.x / 2, spare.y - std::max(bottomOffsetDp, 0.0f)}, Vec2{});
}

void ReportBannerShown() {
  AnalyticCounters::Raise(AnalyticCounters::BannersShown);
  AppAnalyticHandler::LogEventJigsawBannerShow();
}

}  // namespace

void BannerAd::SetUp(const std::string& adUnit, float bottomOffsetDp) {
  if (bannerCreated || !ConsentManager::AllowsAds() || adUnit.empty()) return;
  unit = adUnit;

  AdMediation& service = Locate<AdMediation>();
  AdEvents& events = service.Events(AdFormat::Banner);
  events.onLoaded.Connect(*this, &BannerAd::OnLoaded);
  events.onLoadFailed.Connect(*this, &BannerAd::OnLoadFailed);
  events.onRevenuePaid.Connect(*this, &BannerAd::OnRevenuePaid);
  service.CreateBanner(unit, {.topLeftDp = TopLeftDp(service, bottomOffsetDp)});

  bannerCreated = true;
  // Carries out a Show that came before the banner existed.
  if (bannerShowRequested) Show();
}

void BannerAd::Show() {
  bannerShowRequested = true;
  if (!bannerCreated || isBannerShowing || !ConsentManager::AllowsAds()) return;
  isBannerShowing = true;
  try {
    AdMediation& service = Locate<AdMediation>();
    service.ShowBanner(unit);
    if (std::exchange(isBannerPerLoaded, false)) ReportBannerShown();
    AnalyticCounters::Raise(AnalyticCounters::BannerRequests);
    // A drag may have begun while the banner was hidden, when SetPuzzleDragActive does not tell
    // the service, so the state is handed over here.
    service.SetBannerAutoRefresh(unit, !isPuzzleDragActive);
  } catch (const std::exception& error) {
    // Taken back so that a later Show tries again instead of returning early.
    isBannerShowing = false;
    Log::Warning("[AdsPreparation] Banner display request failed; continuing: {}", error.what());
  }
}

void BannerAd::Hide() {
  bannerShowRequested = false;
  // Stopped first, or the waiting routine could switch auto-refresh on for a hidden banner.
  pendingResume.StopAll();
  isPuzzleDragActive = false;
  FlushDeferredBannerCallbacks();
  isBannerShowing = false;
  if (bannerCreated) Locate<AdMediation>().HideBanner(unit);
}

void BannerAd::SetPuzzleDragActive(bool active) {
  // A repeated "false" must not restart the resume delay.
  if (active == isPuzzleDragActive) return;
  pendingResume.StopAll();
  isPuzzleDragActive = active;
  if (!isBannerShowing) return;
  if (active) {
    Locate<AdMediation>().SetBannerAutoRefresh(unit, false);
  } else {
    pendingResume.Start(ResumeRefresh());
  }
}

void BannerAd::OnLoaded(const std::string& adUnit) {
  if (adUnit != unit) return;
  firstBannerLoaded = true;
  bannerLoadFailed = false;
  if (!isBannerShowing) {
    // A flag and not a count: several loads while hidden give one impression at the next Show.
    isBannerPerLoaded = true;
    return;
  }
  AdReports::FrameRateDisturbed();
  if (isPuzzleDragActive) {
    ++deferredBannerLoadedReportCount;
  } else {
    ReportBannerShown();
  }
}

void BannerAd::OnLoadFailed(const std::string& adUnit) {
  if (adUnit != unit) return;
  bannerLoadFailed = true;
  if (isBannerShowing) AdReports::FrameRateDisturbed();
  AnalyticCounters::Raise(AnalyticCounters::BannerLoadFailures);
}

void BannerAd::OnRevenuePaid(const AdImpression& impression) {
  // Revenue of another format is reported at once, even during a drag.
  if (isPuzzleDragActive && EqualsIgnoringCase(impression.format, "BANNER")) {
    deferredBannerRevenueEvents.push_back(impression);
  } else {
    AdReports::Revenue(impression);
  }
}

// A new drag and Hide both stop this, so past the wait the banner is showing and nothing is dragged.
Routine BannerAd::ResumeRefresh() {
  co_await WaitRealtime(BannerRefreshResumeDelay);
  FlushDeferredBannerCallbacks();
  Locate<AdMediation>().SetBannerAutoRefresh(unit, true);
}

void BannerAd::FlushDeferredBannerCallbacks() {
  for (; deferredBannerLoadedReportCount > 0; --deferredBannerLoadedReportCount) ReportBannerShown();
  // The list is emptied before its events are reported, so an event queued meanwhile neither
  // disturbs this loop nor gets lost.
  for (const AdImpression& impression : std::exchange(deferredBannerRevenueEvents, {})) AdReports::Revenue(impression);
}

}  // namespace tesselko
