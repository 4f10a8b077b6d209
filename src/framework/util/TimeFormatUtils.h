#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Spans of time as their two largest units: "1d 1h", "1h 0m", "2m 5s", "59s". A negative span is "0s".
namespace tesselko::TimeFormatUtils {

struct Instant {
  std::int64_t unixMilliseconds = 0;
  // Seconds by which the local clock is ahead of UTC.
  int utcOffset = 0;
};

Instant GetCurrentTime();

std::string FormatDayHour(std::int64_t seconds);
std::string FormatDayHourFromMillis(std::int64_t millis);
// Whichever of the two is the earlier.
std::string FormatDiffUnix(std::int64_t fromUnixSeconds, std::int64_t toUnixSeconds);

// Always succeeds.
bool TryFormatCountdownLabel(Instant targetTime, Instant referenceTime, std::string& label);
std::string FormatCountdownFromUnix(std::int64_t targetUnixMillis);
// To a local time written "yyyy-MM-dd HH:mm:ss"; empty for any other text.
std::string FormatCountdownFromNow(std::string_view targetTimeText);

}  // namespace tesselko::TimeFormatUtils
