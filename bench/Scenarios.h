#pragma once

#include <span>
#include <string>

#include "Readings.h"

namespace tesselko::bench {

class Session;

// Each runs in a process of its own, so that it finds nothing warmed up or left over by another.
struct Scenario {
  std::string_view name;
  void (*play)(Session&, Readings&);
  // Off for one that measures no time.
  bool repeats = true;
};

std::span<const Scenario> Scenarios();

// Starts the real game in a window.
void MeasureFirstFrame(Readings& readings);

}  // namespace tesselko::bench
