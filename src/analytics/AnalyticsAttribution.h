#pragma once

#include <optional>
#include <string>

#include "analytics/AttributionEventToken.h"
#include "services/attribution/AttributionService.h"

namespace tesselko::AnalyticsAttribution {

// TrackEvent(AttributionEventToken::image_cover_show);
//
// Unlike analytics events, these do not wait for the app services. A revenue counts only with a currency.
void TrackEvent(const std::string& eventToken, AttributionParameters parameters = {},
                std::optional<double> revenue = {}, const std::string& currency = {});

}  // namespace tesselko::AnalyticsAttribution
