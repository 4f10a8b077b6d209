#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Tesselko.h"
#include "content/pictures/BasePictureItemViewData.h"
#include "content/records/DailyRecords.h"
#include "engine/core/DateTime.h"

namespace tesselko {

// One month of the daily tab.
struct DailyMonth {
  // Year x 100 + month.
  int key = 0;
  // With the year, unless it is this one.
  std::string mName;
  int finishedCount = 0;
  int dayCount = 0;
  // DailyItemViewData, in the server's order.
  PictureItemList pictures;

  // "3/30"
  std::string CountText() const;
  int DayOf(int pictureIndex) const;
  std::optional<int> IndexOfDay(int day) const;
};

// The server's daily pictures as the player sees them on one day.
struct DailyCalendar {
  // Months without pictures and those still to come are left out.
  static DailyCalendar From(std::span<const DailyMonthListData> answer, const DateTime& now);

  std::optional<int> IndexOfMonth(int key) const;

  // Stamped with its date. It has the head card to itself, and is not among its month's pictures.
  std::optional<DailyItemData> today;
  // Newest first.
  std::vector<DailyMonth> months;
};

// The days that have begun in this month and in each of the eleven before it.
std::array<int, 12> GetMonthDaysArray(const DateTime& now);

}  // namespace tesselko
