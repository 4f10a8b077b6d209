/*
 * Shows interstitials and tracks whether a requested one is still waiting to appear, which the
 * entry-ad wait relies on.
 */
#include "ads/InterstitialAd.h"

#include "analytics/AnalyticsAttribution.h"
#include "analytics/AppAnalyticHandler.h"

namespace tesselko {

bool InterstitialAd::Show(AdTiming reason, bool isJourney) {
  forJourney = isJourney;
  // Reported before the readiness check, so requests that find no ad are counted too.
  Trigger(reason);
  if (!IsReady()) return false;
  // Set before the call, so that a callback arriving during it can clear the mark.
  displayPending = true;
  ShowLoaded();
  return true;
}

void InterstitialAd::ShowUnannounced() const {
  if (IsReady()) ShowLoaded();
}

void InterstitialAd::OnDisplayed() {
  displayPending = false;
  Report("show");
  AnalyticsAttribution::TrackEvent(AttributionEventToken::interstitial_ad_show);
  if (forJourney) AppAnalyticHandler::LogEventTravelInterstitialAdShow(Timing());
}

void InterstitialAd::OnHidden() {
  displayPending = false;
  Report("close");
}

}  // namespace tesselko
