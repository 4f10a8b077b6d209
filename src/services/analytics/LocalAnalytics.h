#pragma once

#include "services/EventJournal.h"
#include "services/analytics/AnalyticsService.h"

namespace tesselko {

// Writes {"event", "parameters", "time"} to "analytics.jsonl". A double always shows a fraction or an exponent and an
// integer never does. A parameter without a name is left out.
class LocalAnalytics final : public AnalyticsService {
public:
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
  EventJournal journal{"analytics.jsonl"};
};

}  // namespace tesselko
