/*
 * Composes the JSON answers from the catalogue and the moment given at construction. The list
 * methods gather rows from the private Describe methods and wrap them in a success envelope, while
 * PresetData returns its content bare. Pictures, covers and icons appear as the file prefix plus a
 * name that the catalogue can resolve. Dates that depend on today all come from the one stored
 * time, so they agree within an object.
 */
#include "content_server/Answers.h"

#include <algorithm>

#include <fmt/core.h>

namespace tesselko::server {
namespace {

namespace chrono = std::chrono;
using Json = Answers::Json;

enum MainType { Normal = 1, Daily = 2, Theme = 3 };

constexpr int PicturesPerDay = 4;
constexpr int DailyMonthCount = 3;
constexpr std::size_t BannerCollectionCount = 3;
constexpr int CollectionPriceStars = 150;
constexpr std::int64_t AwardIdsPerJourney = 100;
constexpr std::int64_t AwardIdJourneyWrap = 10'000'000;  // Keeps award ids within 32 bits.

// The content goes under the key that member names, which is rows for a page of pictures and data
// elsewhere.
Json Success(const char* member, Json content) {
  return {{"code", 200}, {"msg", "success"}, {member, std::move(content)}};
}

// The catalogue never grows, so it is dated back from today: there is always something new to show.
std::string OnlineTime(const Picture& picture, Date today) {
  // Four pictures share a day, and the newer ones get the later minute. Age 0 is today at 00:04,
  // age 3 today at 00:01, and age 6 yesterday at 00:02.
  const Date day = chrono::sys_days(today) - chrono::days(picture.age / PicturesPerDay);
  return fmt::format("{} 00:{:02}:00", FormatDate(day), PicturesPerDay - picture.age % PicturesPerDay);
}

// The date means midnight in the server's time zone, hence the subtraction: at two hours ahead of
// UTC, it falls on 22:00 UTC of the day before.
std::int64_t UnixMilliseconds(Date date, chrono::seconds utcOffset) {
  return chrono::milliseconds(chrono::sys_days(date).time_since_epoch() - utcOffset).count();
}

}  // namespace

Answers::Answers(const Catalogue& catalogue, std::string fileUrl, ServerTime time)
    : catalogue(catalogue), fileUrl(std::move(fileUrl)), time(time) {}

Json Answers::ListCategories(bool collections) const {
  Json list = Json::array();
  for (const Category& category : catalogue.Categories()) {
    // The size is read before the row is appended, so sort counts from 1 within the kind that is
    // listed, not within the whole catalogue.
    if (category.isCollection == collections) list.push_back(DescribeCategory(category, list.size() + 1));
  }
  return Success("data", std::move(list));
}

Json Answers::DescribeCategory(const Category& category, std::size_t sort) const {
  return {{"categoryId", category.id},
          {"code", category.code},
          {"name", category.name},
          {"desc", category.description},
          {"count", category.pictures.size()},
          {"diamand", category.isCollection ? CollectionPriceStars : 0},
          {"isUnlock", category.isCollection ? 1 : 0},
          {"picUrl", fileUrl + category.coverName},
          {"sort", sort}};
}

// With 45 pictures and 20 to a page, page 2 covers places 20 to 39 and page 3 places 40 to 44.
// Page 4 would start at 60, beyond the end at 45, so it stays empty. Page 0 has no rows either, as
// its end is 0.
Json Answers::PicturePage(const Category& category, std::size_t page, std::size_t pageSize) const {
  Json rows = Json::array();
  const std::size_t end = std::min(page * pageSize, category.pictures.size());
  for (std::size_t place = (page - 1) * pageSize; place < end; ++place) {
    const Picture& picture = category.pictures[place];
    Json row = DescribePicture(picture, category);
    row["categoryId"] = category.id;
    // These are the pictures that OnlineTime dates today.
    row["freshType"] = picture.age < PicturesPerDay ? 1 : 0;
    row["onlineTime"] = OnlineTime(picture, time.Today());
    row["videoUrl"] = picture.hasVideo ? fileUrl + picture.VideoName() : "";
    rows.push_back(std::move(row));
  }
  Json answer = Success("rows", std::move(rows));
  // The total counts the whole category, not the rows of this page, so a client can tell how many
  // pages there are.
  answer["total"] = category.pictures.size();
  return answer;
}

// The category decides nothing but mainType here; the memberships come from the picture itself.
// Each of its category ids must be in the catalogue, because the result of the search is used
// without a check for null.
Json Answers::DescribePicture(const Picture& picture, const Category& category) const {
  Json memberships = Json::array();
  for (const int id : picture.categoryIds)
    memberships.push_back({{"id", id}, {"code", catalogue.FindCategory(id)->code}});
  return {{"id", picture.id},
          {"code", picture.code},
          {"url", fileUrl + picture.FileName()},
          {"mainType", category.isCollection ? Theme : Normal},
          {"sort", picture.age + 1},
          {"status", 1},
          {"unlockMethod", 0},
          {"categoryList", std::move(memberships)}};
}

Json Answers::PresetData() const {
  Json pictures = Json::array();
  for (const Picture& picture : catalogue.Presets()) {
    // The presets are the head of the first category, so that one is passed along, and mainType
    // comes out as Normal.
    pictures.push_back(DescribePicture(picture, catalogue.Categories().front()));
    pictures.back()["category"] = Catalogue::NewCategoryId;
  }
  return {{"presetPictures", std::move(pictures)}};
}

// Lists days from the newest back, grouped by month, with both limits included and at most three
// months. From 10 March to 6 May this gives 6 to 1 May, 30 to 1 April and 31 to 10 March.
Json Answers::DailyList(Date first, Date last) const {
  Json months = Json::array();
  for (int back = 0; back < DailyMonthCount; ++back) {
    // Going back by calendar months crosses the year correctly: one month before January 2025 is
    // December 2024.
    const auto month = last.year() / last.month() - chrono::months(back);
    const chrono::sys_days oldest = std::max(first, month / 1);
    Json days = Json::array();
    for (chrono::sys_days day = std::min(last, Date(month / chrono::last)); day >= oldest; day -= chrono::days(1)) {
      days.push_back(DescribeDay(day));
    }
    // This month lies wholly before first, so the earlier ones do too. When first is after last,
    // no month is listed at all.
    if (days.empty()) break;
    months.push_back({{"unitYear", static_cast<int>(month.year())},
                      {"unitMonth", static_cast<unsigned>(month.month())},
                      {"dailyImages", std::move(days)}});
  }
  return Success("data", std::move(months));
}

Json Answers::DescribeDay(Date date) const {
  // Daily pictures are worked out from the date instead of being stored, so this is a copy and not
  // a reference into the catalogue.
  const Picture picture = catalogue.DailyPicture(date);
  return {{"id", picture.id},
          {"itemId", picture.id},
          {"code", picture.code},
          {"url", fileUrl + picture.FileName()},
          {"categoryId", picture.categoryIds.front()},
          {"mainType", Daily},
          {"onlineTime", FormatDate(date) + " 00:00:00"},
          {"status", 1},
          {"unitDay", static_cast<unsigned>(date.day())}};
}

Json Answers::Banner(Date date) const {
  Json collections = Json::array();
  for (const Category& category : catalogue.Categories()) {
    // Collections after the third are passed over.
    if (!category.isCollection || collections.size() == BannerCollectionCount) continue;
    collections.push_back(DescribeCategory(category, collections.size() + 1));
    // The row is already counted here, so bannerId equals its sort: 1, 2, 3.
    collections.back()["bannerId"] = collections.size();
  }
  const Picture picture = catalogue.DailyPicture(date);
  const Json daily{{"id", picture.id},
                   {"itemId", picture.id},
                   {"code", picture.code},
                   {"imgUrl", fileUrl + picture.FileName()},
                   {"categoryId", picture.categoryIds.front()},
                   {"date", FormatDate(date)}};
  return Success("data", {{"categoryList", std::move(collections)}, {"dailyBanner", daily}});
}

// The part that Journey and JourneyPromotion share, so that their names and dates agree. The
// journey runs from the first of this month to the first of the month after next: on any day in
// May, from 1 May to 1 July. It is thus under way whatever today is.
Json Answers::DescribeJourney(std::int64_t journeyId) const {
  const auto month = time.Today().year() / time.Today().month();
  return {{"journeyId", journeyId},
          {"journeyName", "Sunrise Valley"},
          {"journeyDisc", "Follow the trail up to the peaks and collect postcards on the way."},
          {"onlineTime", UnixMilliseconds(month / 1, time.utcOffset)},
          {"onlineEndTime", UnixMilliseconds((month + chrono::months(2)) / 1, time.utcOffset)}};
}

Json Answers::Journey(std::int64_t journeyId) const {
  Json levels = Json::array();
  for (const auto& [picture, postcardName] : catalogue.Journey()) {
    // Counted before the entry is appended, so levels start at 1.
    const auto level = static_cast<std::int64_t>(levels.size()) + 1;
    Json entry{{"id", picture.id},   {"code", picture.code}, {"url", fileUrl + picture.FileName()},    {"sort", level},
               {"mainType", Normal}, {"status", 1},          {"journeyStepType", postcardName ? 1 : 0}};
    if (postcardName) {
      // Level 3 of journey 12 gets award 1203. Levels stay below 100, so neighbouring journeys do
      // not share award ids; journeys that lie 10,000,000 apart do.
      entry["awardData"] = {{"awardId", journeyId % AwardIdJourneyWrap * AwardIdsPerJourney + level},
                            {"awardUrl", fileUrl + *postcardName},
                            {"awardFrameUrl", ""}};
    }
    levels.push_back(std::move(entry));
  }
  Json journey = DescribeJourney(journeyId);
  // Adds to the fields that DescribeJourney has set and leaves those in place.
  journey.update({{"journeyDatas", std::move(levels)},
                  {"bgPicUrl", fileUrl + Catalogue::JourneyBackgroundName},
                  {"awardIcon", fileUrl + Catalogue::JourneyAwardIconName},
                  {"normalStepIcon", fileUrl + Catalogue::JourneyNormalIconName},
                  {"colorNum", "#E8683A"},
                  {"colorLine", "#D9A566"},
                  {"colorPath", "#FFF3D6"}});
  return Success("data", std::move(journey));
}

Json Answers::JourneyPromotion(std::int64_t journeyId) const {
  Json promotion = DescribeJourney(journeyId);
  promotion["headPicUrl"] = fileUrl + Catalogue::JourneyHeadName;
  return Success("data", std::move(promotion));
}

}  // namespace tesselko::server
