/*
 * Defines the sink for named events, whose parameters each carry a text, a double or a 64-bit
 * integer.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tesselko {

struct AnalyticsParameter {
  std::string name;
  // Comparison heeds the type held: a double 1 and an integer 1 are not equal.
  std::variant<std::string, double, std::int64_t> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

class AnalyticsService {
public:
  virtual ~AnalyticsService() = default;

  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace tesselko
