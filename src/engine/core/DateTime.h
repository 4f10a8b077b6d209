#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

// A calendar date and a time of day, in no particular time zone.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  // Times outside the years 1 to 9999 give the nearest end of that range.
  static DateTime FromUnixSeconds(std::int64_t seconds);
  // Accepts "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss", also with a 'T' for the blank.
  static std::optional<DateTime> Parse(std::string_view text);

  std::int64_t ToUnixSeconds() const;
  // Days since 1970-01-01: equal for two times on the same date.
  std::int64_t DayNumber() const;
  DateTime AddDays(int days) const { return FromUnixSeconds(ToUnixSeconds() + days * SecondsPerDay); }
  // Replaces yyyy, MM, dd, HH, mm and ss in `pattern`.
  std::string Format(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
