/*
 * Flattens events and ad revenue into journal entries with a "type" each, so that both kinds can
 * share one file. Starting writes only to the debug log, not to the journal.
 */
#include "services/attribution/LocalAttribution.h"

#include "engine/core/Log.h"

namespace tesselko {

// The app token is left unnamed and unused, which keeps it out of the log.
void LocalAttribution::Start(const std::string&, const std::string& environment) {
  Log::Debug("[Attribution] Started in the {} environment", environment);
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
  JsonValue::Object parameters;
  for (const auto& [name, value] : event.callbackParameters) parameters.push_back({name, value});

  JsonValue::Object entry{{"type", "event"}, {"token", event.token}, {"parameters", std::move(parameters)}};
  // Both keys are missing when there is no revenue, so such an event differs from one that earned
  // 0.
  if (event.revenue) {
    entry.push_back({"revenue", event.revenue->amount});
    entry.push_back({"currency", event.revenue->currency});
  }
  journal.Append(std::move(entry));
}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
  journal.Append({{"type", "adRevenue"},
                  {"source", record.source},
                  {"revenue", record.revenue.amount},
                  {"currency", record.revenue.currency},
                  {"network", record.network},
                  {"adUnit", record.adUnit},
                  {"placement", record.placement}});
}

}  // namespace tesselko
