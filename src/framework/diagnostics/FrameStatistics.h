#pragma once

#include <optional>
#include <string>

#include "Tesselko.h"
#include "engine/platform/Application.h"
#include "framework/diagnostics/Ring.h"

namespace tesselko {

// The last second of frames, as the host timed them or, where it does not, as the main loop saw them go by.
class FrameStatistics {
public:
  // Once a frame, with the real time in seconds.
  void AddFrameTimestamp(double timestamp);
  // One that is not newer than the last is ignored.
  void AddFrameTiming(const FrameTiming& timing);
  void ResetMeasurements();

  // Six lines for the overlay; none while there is too little to go on.
  std::optional<std::string> Describe() const;

private:
  static constexpr int TimestampCapacity = 512;
  static constexpr int FrameTimingCapacity = 512;

  void RemoveExpiredTimestamps(double cutoffTime);
  double TotalFrameTimeMs() const;
  std::string DescribeFrameTimings() const;
  std::optional<std::string> DescribeLoopTimestamps() const;

  Ring<double, TimestampCapacity> frameTimestamps;
  Ring<FrameTiming, FrameTimingCapacity> frameTimings;
  double lastFrameStartTimestamp = 0;
};

}  // namespace tesselko
