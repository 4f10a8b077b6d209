/*
 * Turns each event into one journal entry, its parameters becoming a JSON object in the order
 * given.
 */
#include "services/analytics/LocalAnalytics.h"

namespace tesselko {

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  JsonValue::Object members;
  for (const AnalyticsParameter& parameter : parameters) {
    if (parameter.name.empty()) continue;
    // The visit passes on the type held, so an integer does not become a double on its way to
    // JSON.
    members.push_back(
        {parameter.name, std::visit([](const auto& value) { return JsonValue{value}; }, parameter.value)});
  }
  journal.Append({{"event", name}, {"parameters", std::move(members)}});
}

}  // namespace tesselko
