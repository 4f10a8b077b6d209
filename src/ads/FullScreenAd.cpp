/*
 * Runs the load and show cycle shared by the full-screen formats. SetUp connects the service
 * events and requests the first ad; a failed load schedules a retry, and a closed or failed
 * showing loads the next ad. Derived classes start the showing and add their own reports through
 * the On... hooks.
 */
#include "ads/FullScreenAd.h"

#include "ads/AdReports.h"
#include "ads/ConsentManager.h"
#include "analytics/AppAnalyticHandler.h"
#include "engine/core/Log.h"

namespace tesselko {
namespace {

// The delay doubles with each failure in a row: 2, 4, ... 64 seconds of real time.
constexpr int MostDelayDoublings = 6;

}  // namespace

void FullScreenAd::SetUp(const std::string& adUnit) {
  if (!ConsentManager::AllowsAds() || adUnit.empty()) return;
  unit = adUnit;

  AdEvents& events = Locate<AdMediation>().Events(kind.format);
  // All listeners are connected before the first Load, so its result cannot be missed.
  ListenToLoads(events);
  ListenToShowings(events);
  events.onClicked.Connect(*this, [this](const std::string&) { Report("click"); });
  events.onRevenuePaid.Connect(*this, AdReports::Revenue);
  OnSetUp(events);
  Load();
}

bool FullScreenAd::IsReady() const {
  return !unit.empty() && Locate<AdMediation>().IsReady(kind.format, unit);
}

void FullScreenAd::Trigger(AdTiming reason) {
  // Kept because the later "show", "click" and "close" reports carry the same timing.
  timing = JigsawADLogData::NameOf(reason);
  Report("trigger");
}

void FullScreenAd::ShowLoaded() const {
  Locate<AdMediation>().Show(kind.format, unit);
}

void FullScreenAd::Report(std::string_view step) const {
  AppAnalyticHandler::LogEventWithObject(fmt::format("{}_{}", kind.eventPrefix, step),
                                         JigsawADLogData{.trigger_timing = timing});
}

void FullScreenAd::ListenToLoads(AdEvents& events) {
  events.onLoaded.Connect(*this, [this](const std::string& adUnit) {
    if (adUnit != unit) return;
    retryAttempt = 0;
    ReportPreload(true);
    OnLoaded();
  });
  events.onLoadFailed.Connect(*this, [this](const std::string& adUnit) {
    if (adUnit != unit) return;
    // The first failure gives 1 and a wait of 2 seconds, the third 8; from the sixth on it stays
    // at 64. A successful load resets the count.
    retryAttempt = std::min(retryAttempt + 1, MostDelayDoublings);
    // Replaces a retry still waiting, so that no two run side by side.
    pendingRetry.StopAll();
    pendingRetry.Start(LoadAfter(static_cast<Seconds>(1 << retryAttempt)));
    ReportPreload(false);
  });
}

void FullScreenAd::ListenToShowings(AdEvents& events) {
  events.onDisplayed.Connect(*this, [this](const std::string& adUnit) {
    if (!FollowsShowingsOf(adUnit)) return;
    showing = true;
    OnDisplayed();
  });
  events.onDisplayFailed.Connect(*this, [this](const std::string& adUnit) {
    if (!FollowsShowingsOf(adUnit)) return;
    EndShowing();
    OnDisplayFailed();
  });
  events.onHidden.Connect(*this, [this](const std::string& adUnit) {
    if (!FollowsShowingsOf(adUnit)) return;
    // The showing ends before onClosed is emitted, so a listener already finds the screen free. A
    // failed display does not emit it and thus leaves the cooldown alone.
    EndShowing();
    onClosed.Emit();
    OnHidden();
  });
}

void FullScreenAd::EndShowing() {
  showing = false;
  AdReports::FrameRateDisturbed();
  Load();
}

void FullScreenAd::Load() const {
  // Caught here because a throw would otherwise end ADInitialize and leave the formats after this
  // one without set-up.
  try {
    Locate<AdMediation>().Load(kind.format, unit);
  } catch (const std::exception& error) {
    Log::Warning("[AdsPreparation] {} load request failed; continuing: {}", kind.logName, error.what());
  }
}

Routine FullScreenAd::LoadAfter(Seconds delay) const {
  co_await WaitRealtime(delay);
  Load();
}

void FullScreenAd::ReportPreload(bool loaded) const {
  AppAnalyticHandler::LogEventWithObject(fmt::format("{}_preload", kind.eventPrefix),
                                         JigsawADLogData{.load_status = loaded ? "true" : "false"});
}

}  // namespace tesselko
