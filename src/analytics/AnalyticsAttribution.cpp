/*
 * Builds an attribution event from a token, its parameters and an optional revenue, and hands it
 * to the attribution service.
 */
#include "analytics/AnalyticsAttribution.h"

#include "Tesselko.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace tesselko {

void AnalyticsAttribution::TrackEvent(const std::string& eventToken, AttributionParameters parameters,
                                      std::optional<double> revenue, const std::string& currency) {
  if (eventToken.empty()) {
    Log::Warning("[AnalyticsAttribution] Event token is null or empty");
    return;
  }
  AttributionEvent event{eventToken, std::move(parameters)};
  // The test is for presence, not amount: a revenue of 0 with "USD" is still attached.
  if (revenue && !currency.empty()) event.revenue = AttributedRevenue{*revenue, currency};
  Locate<AttributionService>().TrackEvent(event);
}

}  // namespace tesselko
