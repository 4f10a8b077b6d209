/*
 * Reduces different kinds of input to a count of seconds, which `FormatDayHour` turns into a
 * label. A countdown from text is first parsed as local time, then moved to UTC milliseconds and
 * compared with the current time.
 */
#include "framework/util/TimeFormatUtils.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "Tesselko.h"
#include "engine/core/WallClock.h"

namespace tesselko::TimeFormatUtils {

Instant GetCurrentTime() {
  return {WallClock::UnixMilliseconds(), WallClock::UtcOffset()};
}

std::string FormatDayHour(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  const auto minutes = seconds / 60;
  const auto hours = minutes / 60;
  const auto days = hours / 24;
  // Of 90061 seconds come 1501 minutes, 25 hours and 1 day, so the label is "1d 1h"; smaller units
  // are cut off, not rounded.
  if (days > 0) return fmt::format("{}d {}h", days, hours % 24);
  if (hours > 0) return fmt::format("{}h {}m", hours, minutes % 60);
  if (minutes > 0) return fmt::format("{}m {}s", minutes, seconds % 60);
  return fmt::format("{}s", seconds);
}

std::string FormatDayHourFromMillis(std::int64_t millis) {
  return FormatDayHour(millis / 1000);
}

std::string FormatDiffUnix(std::int64_t fromUnixSeconds, std::int64_t toUnixSeconds) {
  return FormatDayHour(std::abs(toUnixSeconds - fromUnixSeconds));
}

bool TryFormatCountdownLabel(Instant targetTime, Instant referenceTime, std::string& label) {
  // A target already passed is raised to the reference, which gives "0s". Both are UTC, so
  // `utcOffset` plays no part.
  const auto end = std::max(targetTime.unixMilliseconds, referenceTime.unixMilliseconds);
  label = FormatDayHourFromMillis(end - referenceTime.unixMilliseconds);
  return true;
}

std::string FormatCountdownFromUnix(std::int64_t targetUnixMillis) {
  std::string label;
  TryFormatCountdownLabel({targetUnixMillis}, GetCurrentTime(), label);
  return label;
}

std::string FormatCountdownFromNow(std::string_view targetTimeText) {
  const auto local = DateTime::Parse(targetTimeText);
  // Writing the parsed time out again and comparing rejects text that parses but has another form.
  if (!local || local->Format("yyyy-MM-dd HH:mm:ss") != targetTimeText) return {};
  // Local time is ahead of UTC by the offset: at 7200 seconds, 12:00 local is 10:00 UTC.
  return FormatCountdownFromUnix((local->ToUnixSeconds() - WallClock::UtcOffset()) * 1000);
}

}  // namespace tesselko::TimeFormatUtils
