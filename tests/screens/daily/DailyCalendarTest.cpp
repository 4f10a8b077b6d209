/*
 * Checks how the server's list of months becomes the calendar, given today's date. Played records
 * from the application save supply the finished count in each month's line, matched by picture
 * code.
 */
#include <gmock/gmock.h>

#include "saves/SaveAppService.h"
#include "screens/daily/DailyCalendar.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using DailyCalendarTest = HostTest;
using testing::ElementsAre;

DailyMonthListData Month(int year, int month, std::initializer_list<int> days) {
  // The list is optional. Here it is present even with no days, while the October entry below
  // leaves it out, and both must be handled.
  DailyMonthListData entry{.DailyImages = std::vector<DailyItemData>{}, .UnitMonth = month, .UnitYear = year};
  for (const int day : days) entry.DailyImages->push_back({.Code = fmt::format("{}-{}", month, day), .UnitDay = day});
  return entry;
}

// "<title> <count> <pictures listed>"
std::vector<std::string> Summary(const DailyCalendar& calendar) {
  std::vector<std::string> lines;
  for (const DailyMonth& month : calendar.months)
    lines.push_back(fmt::format("{} {} {}", month.mName, month.CountText(), month.pictures.size()));
  return lines;
}

TEST_F(DailyCalendarTest, ListsEveryMonthWithPicturesNewestFirstWhateverIsMissingBetween) {
  SaveAppService::AddPlayedGame("daily", -1, "", "11-2", "s36", "", 36, 36);
  // One piece short, so it does not add to November's count.
  SaveAppService::AddPlayedGame("daily", -1, "", "11-1", "s36", "", 35, 36);
  // Today's, which is not listed but counts.
  SaveAppService::AddPlayedGame("daily", -1, "", "1-3", "s36", "", 36, 36);
  // January loses the 3rd, which is today's, and the 4th, which is still to come, leaving two
  // pictures. The empty December, October without a list, the future February and month 13
  // disappear. Titles outside the current year carry their year, and February 2024 has 29 days.
  const std::vector answer{Month(2024, 2, {1}),     Month(2025, 1, {3, 4, 2, 1}),
                           Month(2024, 12, {}),     DailyMonthListData{.UnitMonth = 10, .UnitYear = 2024},
                           Month(2024, 11, {2, 1}), Month(2025, 2, {1}),
                           Month(2024, 13, {1})};

  const auto calendar = DailyCalendar::From(answer, {2025, 1, 3});
  EXPECT_THAT(Summary(calendar), ElementsAre("January 1/31 2", "November 2024 1/30 2", "February 2024 0/29 1"));
  ASSERT_TRUE(calendar.today);
  EXPECT_EQ(calendar.today->Code, "1-3");
  EXPECT_EQ(calendar.today->date, "2025-01-03");
}

TEST_F(DailyCalendarTest, AMonthThatHasOnlyTodaysPictureGetsNoHeader) {
  const std::vector answer{Month(2025, 3, {1}), Month(2025, 2, {28})};
  const auto calendar = DailyCalendar::From(answer, {2025, 3, 1});
  EXPECT_TRUE(calendar.today);
  EXPECT_THAT(Summary(calendar), ElementsAre("February 0/28 1"));
}

TEST_F(DailyCalendarTest, MonthDaysRunBackAcrossTheYear) {
  // The first number is the days of March so far. Then come the lengths of the eleven months
  // before it, from February with 29 back to April.
  EXPECT_THAT(GetMonthDaysArray({2024, 3, 9}), ElementsAre(9, 29, 31, 31, 30, 31, 30, 31, 31, 30, 31, 30));
}

}  // namespace
}  // namespace tesselko
