/*
 * Tells the server's moment and local date, and converts dates to and from text.
 */
#include "content_server/Calendar.h"

#include <charconv>
#include <ctime>

#include <fmt/core.h>

namespace tesselko::server {

namespace chrono = std::chrono;

ServerTime ServerTime::System() {
  const auto now = chrono::floor<chrono::seconds>(chrono::system_clock::now());
  const std::time_t unixTime = chrono::system_clock::to_time_t(now);
  std::tm local{};
  // The offset is the one in force at this moment, summer time included.
  localtime_r(&unixTime, &local);
  return {now, chrono::seconds(local.tm_gmtoff)};
}

Date ServerTime::Today() const {
  // Shifting before rounding down gives the local day: 23:30 UTC at one hour ahead is already
  // tomorrow.
  return chrono::floor<chrono::days>(now + utcOffset);
}

std::optional<Date> ParseDate(std::string_view text) {
  if (text.size() != std::string_view("yyyy-MM-dd").size()) return std::nullopt;
  const auto number = [text](std::size_t start, std::size_t length) {
    unsigned value = 0;
    std::from_chars(text.data() + start, text.data() + start + length, value);
    return value;
  };
  const Date date{chrono::year(static_cast<int>(number(0, 4))), chrono::month(number(5, 2)), chrono::day(number(8, 2))};
  // The number parser stops quietly at a wrong character. Writing the date out again exposes that:
  // 2025-1a-03 reads as 2025-01-03, which differs from the text.
  if (!date.ok() || FormatDate(date) != text) return std::nullopt;
  return date;
}

std::string FormatDate(Date date) {
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

}  // namespace tesselko::server
