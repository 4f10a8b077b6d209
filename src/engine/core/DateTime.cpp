/*
 * Converts between calendar fields, Unix seconds and text, with std::chrono doing the calendar
 * work. Seconds are the common form: Parse sends its fields through them and back to check them.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <fmt/core.h>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t EarliestSecond = -62135596800;
constexpr std::int64_t LatestSecond = 253402300799;

chrono::year_month_day CalendarDate(const DateTime& time) {
  return chrono::year{time.year} / time.month / time.day;
}

}  // namespace

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  const chrono::sys_seconds time{chrono::seconds{std::clamp(seconds, EarliestSecond, LatestSecond)}};
  // Rounds towards the past, so times before 1970 work: second -1 is 1969-12-31 with 86399 seconds
  // of the day, 23:59:59.
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date{midnight};
  const int ofDay = static_cast<int>((time - midnight).count());
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          ofDay / 3600,
          ofDay / 60 % 60,
          ofDay % 60};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateTime time;
  int length = 0;
  // The length is written after the date and again after the time. A time that breaks off leaves
  // it at the end of the date, so the text counts as not wholly read.
  std::sscanf(std::string{text}.c_str(), "%4d-%2d-%2d%n%*1[ T]%2d:%2d:%2d%n", &time.year, &time.month, &time.day,
              &length, &time.hour, &time.minute, &time.second, &length);
  const bool wholeText = length > 0 && static_cast<std::size_t>(length) == text.size();
  // A field out of its range would carry over into the next one.
  if (!wholeText || !CalendarDate(time).ok() || FromUnixSeconds(time.ToUnixSeconds()) != time) return std::nullopt;
  return time;
}

std::int64_t DateTime::DayNumber() const {
  return chrono::sys_days{CalendarDate(*this)}.time_since_epoch().count();
}

std::int64_t DateTime::ToUnixSeconds() const {
  return DayNumber() * SecondsPerDay + hour * 3600 + minute * 60 + second;
}

std::string DateTime::Format(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[]{{"yyyy", year}, {"MM", month},  {"dd", day},
                                                  {"HH", hour},   {"mm", minute}, {"ss", second}};
  std::string text{pattern};
  for (const auto& [name, value] : fields) {
    const std::size_t at = text.find(name);
    // Padded with zeros to the width of the name, so month 3 becomes 03. Only the first place of
    // each name is filled.
    if (at != std::string::npos) text.replace(at, name.size(), fmt::format("{:0{}}", value, name.size()));
  }
  return text;
}

}  // namespace engine
