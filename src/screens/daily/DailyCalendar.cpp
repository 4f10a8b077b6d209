/*
 * Turns the server's months into what the player may see on a given day. From sorts the usable
 * months newest first, takes today's picture out of the current one, and has MakeMonth build a
 * record for each, counting finished pictures from the save data. The lookups find a month by its
 * key and a day by its number, and give nothing when there is no match.
 */
#include "screens/daily/DailyCalendar.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "framework/localization/MonthNames.h"
#include "saves/SaveAppService.h"
#include "screens/daily/DailyItemViewData.h"

namespace tesselko {
namespace {

using std::chrono::year_month;

year_month MonthOf(const DateTime& date) {
  return std::chrono::year{date.year} / date.month;
}

// The calendar handles leap years: February 2024 gives 29, February 2023 gives 28.
int DaysIn(year_month month) {
  return static_cast<int>(unsigned{(month / std::chrono::last).day()});
}

// None for numbers that name no month up to this year.
std::optional<year_month> MonthOf(const DailyMonthListData& entry, const DateTime& now) {
  // Checked before the casts below, so that only numbers in range are narrowed to int.
  if (entry.UnitYear < 1 || entry.UnitYear > now.year || entry.UnitMonth < 1 || entry.UnitMonth > 12)
    return std::nullopt;
  return std::chrono::year{static_cast<int>(entry.UnitYear)} / static_cast<int>(entry.UnitMonth);
}

DailyMonth MakeMonth(year_month month, std::span<const DailyItemData> pictures, const DateTime& now) {
  const int year{month.year()};
  const int number = static_cast<int>(unsigned{month.month()});
  const std::string name = LocalizedMonthName(number);
  // May 2024 gives the key 202405.
  DailyMonth record{.key = year * 100 + number,
                    .mName = year == now.year ? name : fmt::format("{0} {1}", name, year),
                    .dayCount = DaysIn(month)};
  for (const DailyItemData& picture : pictures) {
    // In the current month only the days before today stay: on the 14th, days 1 to 13. Past months
    // keep all their pictures.
    if (month == MonthOf(now) && picture.UnitDay >= now.day) continue;
    record.pictures.push_back(std::make_shared<DailyItemViewData>(picture));
    if (SaveAppService::IsFinish(picture.Code)) ++record.finishedCount;
  }
  return record;
}

}  // namespace

std::string DailyMonth::CountText() const {
  return fmt::format("{}/{}", finishedCount, dayCount);
}

int DailyMonth::DayOf(int pictureIndex) const {
  // The cast relies on MakeMonth, which fills the list with DailyItemViewData only. An index out
  // of range throws.
  return static_cast<const DailyItemViewData&>(*pictures.at(pictureIndex)).Day();
}

// Searches by day number, since the list can have gaps and keeps the server's order, so an index
// does not tell the day.
std::optional<int> DailyMonth::IndexOfDay(int day) const {
  for (int index = 0; index < std::ssize(pictures); ++index) {
    if (DayOf(index) == day) return index;
  }
  return std::nullopt;
}

DailyCalendar DailyCalendar::From(std::span<const DailyMonthListData> answer, const DateTime& now) {
  std::map<year_month, std::span<const DailyItemData>, std::greater<>> newestFirst;
  for (const DailyMonthListData& entry : answer) {
    const auto month = MonthOf(entry, now);
    const bool hasPictures = entry.DailyImages && !entry.DailyImages->empty();
    // Months still to come are dropped here. If a month occurs twice, try_emplace keeps the first
    // entry. The spans only point into the answer, which outlives this map.
    if (hasPictures && month && *month <= MonthOf(now)) newestFirst.try_emplace(*month, *entry.DailyImages);
  }

  DailyCalendar calendar;
  for (const auto& [month, pictures] : newestFirst) {
    if (month == MonthOf(now)) {
      // The first picture of the current month is taken as today's, so the server's order matters
      // here.
      calendar.today = pictures.front();
      calendar.today->date = now.Format("yyyy-MM-dd");
      // With no other picture, the current month gets no record at all, only the head card.
      if (pictures.size() == 1) continue;
    }
    DailyMonth record = MakeMonth(month, pictures, now);
    // Today's picture has the head card to itself, but it is one of the month's days all the same.
    const bool isTodayCounted = month == MonthOf(now) && calendar.today->UnitDay >= now.day;
    if (isTodayCounted && SaveAppService::IsFinish(calendar.today->Code)) ++record.finishedCount;
    calendar.months.push_back(std::move(record));
  }
  return calendar;
}

std::optional<int> DailyCalendar::IndexOfMonth(int key) const {
  const auto found = std::ranges::find(months, key, &DailyMonth::key);
  if (found == months.end()) return std::nullopt;
  return static_cast<int>(found - months.begin());
}

std::array<int, 12> GetMonthDaysArray(const DateTime& now) {
  // Element 0 is the current month, so far only up to today. On 10 March 2024 the array starts 10,
  // 29, 31.
  std::array<int, 12> days{now.day};
  // Subtracting months also crosses the year: one back from January is December of the year
  // before.
  for (int back = 1; back < std::ssize(days); ++back) days[back] = DaysIn(MonthOf(now) - std::chrono::months{back});
  return days;
}

}  // namespace tesselko
