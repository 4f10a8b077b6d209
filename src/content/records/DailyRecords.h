/*
 * Maps the daily pictures and the request for them to JSON through Members, which passes each
 * field and its key to a visitor. The answer is an ApiResponse around a list of months, each with
 * its own list of pictures. A picture carries only its day of the month, so its full date also
 * needs the year and month of the record around it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tesselko.h"
#include "content/records/ApiResponse.h"
#include "engine/io/JsonValue.h"

// The pictures of the day, by month.
namespace tesselko {

struct DailyItemData {
  std::string date;  // "yyyy-MM-dd", filled in by the daily list.
  std::string Code;
  std::int64_t FreshType = 0;
  std::int64_t Id = 0;
  std::string ItemAttribute;
  std::int64_t MainType = 0;
  std::string OnlineTime;
  // Held as a JsonValue, unlike the integers around it, so code that orders by it must first look
  // at what it holds.
  JsonValue Sort;
  std::int64_t Status = 0;
  std::int64_t UnitDay = 0;  // The day of the month.
  std::int64_t UnlockMethod = 0;
  std::string Url;
  std::int64_t CategoryId = 0;
  std::int64_t Count = 0;
  std::string Desc;
  std::int64_t Diamand = 0;
  std::int64_t Fresh = 0;
  std::int64_t IsUnlock = 0;
  std::int64_t ItemId = 0;
  std::string Name;
  std::string PicUrl;

  void Members(auto& member) {
    // Listed like the fields that are sent, so a visitor also sees the date that was filled in.
    member("date", date, {.nullAbsent = true});
    member("code", Code, {.nullAbsent = true});
    member("freshType", FreshType);
    member("id", Id);
    member("itemAttribute", ItemAttribute, {.nullAbsent = true});
    member("mainType", MainType);
    member("onlineTime", OnlineTime, {.nullAbsent = true});
    member("sort", Sort);
    member("status", Status);
    member("unitDay", UnitDay);
    member("unlockMethod", UnlockMethod);
    member("url", Url, {.nullAbsent = true});
    member("categoryId", CategoryId);
    member("count", Count);
    member("desc", Desc, {.nullAbsent = true});
    member("diamand", Diamand);
    member("fresh", Fresh);
    member("isUnlock", IsUnlock);
    member("itemId", ItemId);
    member("name", Name, {.nullAbsent = true});
    member("picUrl", PicUrl, {.nullAbsent = true});
  }
};

struct DailyMonthListData {
  // May be absent for a month, so test it before looping over the pictures.
  std::optional<std::vector<DailyItemData>> DailyImages;
  std::int64_t UnitMonth = 0;  // 1 to 12.
  std::int64_t UnitYear = 0;

  void Members(auto& member) {
    member("dailyImages", DailyImages);
    member("unitMonth", UnitMonth);
    member("unitYear", UnitYear);
  }
};

// Both are "yyyy-MM-dd".
struct DailyItemsListRequest {
  // Dates in this form sort as plain text in calendar order: "2024-09-30" comes before
  // "2024-10-01".
  std::string startTime;
  std::string endTime;

  void Members(auto& member) {
    member("startTime", startTime);
    member("endTime", endTime);
  }
};

using DailyItemListResponse = ApiResponse<std::vector<DailyMonthListData>>;

}  // namespace tesselko
