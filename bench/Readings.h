#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesselko::bench {

// Every measurement of a run, by the name of its figure. Times are in milliseconds.
class Readings {
public:
  void Add(const std::string& name, double value) { values[name].push_back(value); }

  // None for a figure that was never measured.
  std::optional<double> Least(const std::string& name) const;
  std::optional<double> Most(const std::string& name) const;

  // How a scenario's process hands its readings over: one line for each.
  void Print() const;
  void AddLine(std::string_view line);

private:
  std::map<std::string, std::vector<double>> values;
};

}  // namespace tesselko::bench
