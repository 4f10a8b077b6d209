#include "Targets.h"

#include <cmath>

#include <fmt/core.h>

namespace tesselko::bench {
namespace {

struct Figure {
  std::string_view label;
  double value;
  double limit;
  std::string_view unit;
  // What the value was worked out from.
  std::string detail;
};

std::vector<Figure> Figures(const Readings& readings) {
  // Other work on the machine can only add to a time, so the least is the truest. Of counts, the worst is taken.
  const auto least = [&](const std::string& name) { return readings.Least(name).value_or(NAN); };
  const auto most = [&](const std::string& name) { return readings.Most(name).value_or(NAN); };
  const auto inDecodes = [&](std::string_view label, const std::string& name, double limit) {
    return Figure{label, least(name) / least("decode"), limit, "D", fmt::format("{:.2f} ms", least(name))};
  };
  const double third = most("residentAfter3");
  const double twentieth = most("residentAfter20");

  return {
      inDecodes("First frame", "firstFrame", 25),
      inDecodes("Cut and geometry, 400 pieces", "cut", 1),
      inDecodes("Set-up, 36 pieces", "setUp36", 8),
      inDecodes("Set-up, 400 pieces", "setUp400", 20),
      inDecodes("Drag: a frame", "dragFrame", 1.0 / 20),
      {"Drag: draw calls", most("dragDrawCalls"), 20},
      {"Drag: allocations in a frame", most("dragAllocations"), 0},
      inDecodes("Fling: a frame", "flingFrame", 1.0 / 20),
      {"Fling: decodes on the main thread", most("flingDecodes"), 0},
      {"Whole frame against a bare loop", least("wholeFrame") / least("bareFrame"), 1.5, "x",
       fmt::format("{:.2f} ms against {:.2f}", least("wholeFrame"), least("bareFrame"))},
      {"Peak resident memory", most("peakResident"), 450, "MiB"},
      {"Memory, 20th game against 3rd", 100 * std::abs(twentieth / third - 1), 5, "%",
       fmt::format("{:.1f} MiB against {:.1f}", twentieth, third)},
  };
}

}  // namespace

bool ReportAgainstTargets(const Readings& readings) {
  fmt::print("D = {:.2f} ms\n\n{:<36}{:>9}{:>14}\n", readings.Least("decode").value_or(NAN), "", "measured", "at most");
  bool allMet = true;
  for (const auto& [label, value, limit, unit, detail] : Figures(readings)) {
    const bool isMet = value <= limit;
    const char* verdict = isMet ? "met" : std::isnan(value) ? "NOT MEASURED" : "MISSED";
    fmt::print("{:<36}{:>9.3g} {:<4}{:>9.3g} {:<5}{:<14}{}\n", label, value, unit, limit, unit, verdict, detail);
    allMet = allMet && isMet;
  }
  return allMet;
}

}  // namespace tesselko::bench
