/*
 * Keeps two records of recent frames, the main loop's timestamps and the host's timings, and trims
 * each to about a second as it grows. Describe uses the host's timings once it has two of them and
 * otherwise the gaps between timestamps. Both ways end in DisplayText, so the overlay gets the
 * same lines with a different source tag.
 */
#include "framework/diagnostics/FrameStatistics.h"

#include <fmt/core.h>

#include "engine/core/Screen.h"

namespace tesselko {
namespace {

constexpr double RollingWindowSeconds = 1.0;
constexpr double MsPerSecond = 1000;
constexpr std::string_view Unknown = "-- ms";

// No host can time the graphics device, so that line stays unknown.
std::string DisplayText(double averageMs, double maxFrameTimeMs, std::string_view cpuText, std::string_view source) {
  const int target = Application::TargetFrameRate();
  // Both callers pass an average above 0; 16 ms gives 62.5 FPS.
  return fmt::format("FPS {:.1f} {}\nAVG {:.1f} ms\nMAX {:.1f} ms\nCPU {}\nGPU {}\nHZ {:.1f}  TARGET {}",
                     MsPerSecond / averageMs, source, averageMs, maxFrameTimeMs, cpuText, Unknown,
                     Screen::Metrics().refreshRate, target > 0 ? std::to_string(target) : "UNLIMITED");
}

}  // namespace

void FrameStatistics::AddFrameTimestamp(double timestamp) {
  frameTimestamps.Add(timestamp);
  RemoveExpiredTimestamps(timestamp - RollingWindowSeconds);
}

void FrameStatistics::AddFrameTiming(const FrameTiming& timing) {
  if (timing.startTime <= lastFrameStartTimestamp) return;
  lastFrameStartTimestamp = timing.startTime;
  // A frame without a duration still moves the start time on, but stays out of the ring, which
  // keeps the average above 0.
  if (timing.totalMilliseconds <= 0) return;

  frameTimings.Add(timing);
  // The oldest frame goes only if the others still fill a second. Of 300, 400, 400 and 300 ms the
  // first is dropped, since 1100 ms remain; the next stays, since only 700 would.
  while (frameTimings.Count() > 2 &&
         TotalFrameTimeMs() - frameTimings[0].totalMilliseconds >= RollingWindowSeconds * MsPerSecond) {
    frameTimings.RemoveOldest();
  }
}

void FrameStatistics::ResetMeasurements() {
  frameTimestamps.Clear();
  frameTimings.Clear();
  // Lets in a timing that was already counted before the reset.
  lastFrameStartTimestamp = 0;
}

std::optional<std::string> FrameStatistics::Describe() const {
  return frameTimings.Count() > 1 ? DescribeFrameTimings() : DescribeLoopTimestamps();
}

// The last one before the cutoff stays, so that the window is never short of a second.
void FrameStatistics::RemoveExpiredTimestamps(double cutoffTime) {
  while (frameTimestamps.Count() > 2 && frameTimestamps[1] <= cutoffTime) frameTimestamps.RemoveOldest();
}

double FrameStatistics::TotalFrameTimeMs() const {
  double total = 0;
  for (int i = 0; i < frameTimings.Count(); ++i) total += frameTimings[i].totalMilliseconds;
  return total;
}

std::string FrameStatistics::DescribeFrameTimings() const {
  double longestMs = 0;
  double totalCpuTimeMs = 0;
  for (int i = 0; i < frameTimings.Count(); ++i) {
    const FrameTiming& frame = frameTimings[i];
    longestMs = std::max(longestMs, frame.totalMilliseconds);
    // A frame without a main thread time counts with its whole duration, so the sum can be divided
    // by the count of all frames.
    totalCpuTimeMs += frame.mainThreadMilliseconds > 0 ? frame.mainThreadMilliseconds : frame.totalMilliseconds;
  }
  const int count = frameTimings.Count();
  return DisplayText(TotalFrameTimeMs() / count, longestMs, fmt::format("{:.1f} ms", totalCpuTimeMs / count), "FT");
}

std::optional<std::string> FrameStatistics::DescribeLoopTimestamps() const {
  const int gaps = frameTimestamps.Count() - 1;
  // The newest timestamp has index `gaps`. If no time has passed since the oldest, there is no
  // rate to work out.
  if (gaps < 1 || frameTimestamps[gaps] <= frameTimestamps[0]) return std::nullopt;
  double longest = 0;
  for (int i = 0; i < gaps; ++i) longest = std::max(longest, frameTimestamps[i + 1] - frameTimestamps[i]);
  // The average is the whole span over the number of gaps: 61 timestamps across one second make 60
  // gaps of 16.7 ms.
  return DisplayText((frameTimestamps[gaps] - frameTimestamps[0]) * MsPerSecond / gaps, longest * MsPerSecond, Unknown,
                     "LOOP");
}

}  // namespace tesselko
