#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tesselko::server {

using Date = std::chrono::year_month_day;

// A moment, and the time zone in which "today" is meant.
struct ServerTime {
  std::chrono::sys_seconds now;
  std::chrono::seconds utcOffset{0};

  static ServerTime System();
  Date Today() const;
};

// Reads "yyyy-MM-dd"; nothing for any other form, or for a day that no calendar has.
std::optional<Date> ParseDate(std::string_view text);
std::string FormatDate(Date date);

}  // namespace tesselko::server
