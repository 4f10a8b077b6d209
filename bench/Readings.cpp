#include "Readings.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace tesselko::bench {

std::optional<double> Readings::Least(const std::string& name) const {
  return values.contains(name) ? std::optional{std::ranges::min(values.at(name))} : std::nullopt;
}

std::optional<double> Readings::Most(const std::string& name) const {
  return values.contains(name) ? std::optional{std::ranges::max(values.at(name))} : std::nullopt;
}

void Readings::Print() const {
  for (const auto& [name, series] : values) {
    for (const double value : series) fmt::print("{}={}\n", name, value);
  }
}

void Readings::AddLine(std::string_view line) {
  const std::vector<std::string> fields = engine::Split(line, '=');
  if (fields.size() != 2) return;
  if (const auto value = engine::ParseNumber<double>(fields[1])) Add(fields[0], *value);
}

}  // namespace tesselko::bench
