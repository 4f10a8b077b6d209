/*
 * Shows a loaded app-open ad and reports its steps, checking readiness first so that "trigger"
 * implies a show request.
 */
#include "ads/AppOpenAd.h"

#include "analytics/AnalyticsAttribution.h"

namespace tesselko {

bool AppOpenAd::Show(AdTiming reason) {
  if (!IsReady()) return false;
  Trigger(reason);
  ShowLoaded();
  return true;
}

void AppOpenAd::OnDisplayed() {
  Report("show");
  AnalyticsAttribution::TrackEvent(AttributionEventToken::appopen_ad_show);
}

}  // namespace tesselko
