/*
 * Maps the banner request and its answer to JSON: each Members passes the record's fields, with
 * their keys, to whatever visitor it is given. The answer nests HomeBannerData in the ApiResponse
 * envelope, and that holds the collections' pages and the daily page side by side.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tesselko.h"
#include "content/records/ApiResponse.h"
#include "engine/io/JsonValue.h"

// The pages of the home screen's banner.
namespace tesselko {

// A collection's page.
struct HomeBannerCategoryListItem {
  // The numbers here are optional, so a missing one can be told from a 0; test each before use.
  std::optional<std::int64_t> BannerId;
  std::optional<std::int64_t> CategoryId;
  std::optional<std::int64_t> Count;
  std::string Desc;
  std::optional<std::int64_t> Diamand;  // The price in stars.
  std::optional<std::int64_t> Id;
  std::optional<std::int64_t> IsUnlock;
  // Held as a JsonValue, whereas the daily page's ItemId is a plain integer.
  JsonValue ItemId;
  std::string Name;
  std::string PicUrl;
  std::optional<std::int64_t> Sort;
  std::string Code;

  void Members(auto& member) {
    member("bannerId", BannerId, {.omitAbsent = true});
    member("categoryId", CategoryId, {.omitAbsent = true});
    member("count", Count, {.omitAbsent = true});
    member("desc", Desc, {.omitAbsent = true});
    // The key is spelled like the field; correcting either spelling must leave the key as the API
    // has it.
    member("diamand", Diamand, {.omitAbsent = true});
    member("id", Id, {.omitAbsent = true});
    member("isUnlock", IsUnlock, {.omitAbsent = true});
    member("itemId", ItemId, {.omitAbsent = true});
    member("name", Name, {.omitAbsent = true});
    member("picUrl", PicUrl, {.omitAbsent = true});
    member("sort", Sort, {.omitAbsent = true});
    member("code", Code, {.omitAbsent = true});
  }
};

// The page of the picture of the day.
struct HomeDailyBannerItem {
  // Unlike in a collection's page, a number that was never set reads as 0 here.
  std::int64_t CategoryId = 0;
  std::string Date;
  std::int64_t Id = 0;
  std::string ImgUrl;
  std::int64_t ItemId = 0;
  std::int64_t Starts = 0;
  std::string Code;

  void Members(auto& member) {
    member("categoryId", CategoryId);
    member("date", Date, {.omitAbsent = true});
    member("id", Id);
    member("imgUrl", ImgUrl, {.omitAbsent = true});
    member("itemId", ItemId);
    member("starts", Starts);
    member("code", Code, {.omitAbsent = true});
  }
};

struct HomeBannerData {
  // Either part may be missing independently of the other, and a missing list is distinct from an
  // empty one.
  std::optional<std::vector<HomeBannerCategoryListItem>> CategoryList;
  std::optional<HomeDailyBannerItem> DailyBanner;

  void Members(auto& member) {
    member("categoryList", CategoryList, {.omitAbsent = true});
    member("dailyBanner", DailyBanner, {.omitAbsent = true});
  }
};

struct HomeBannerDataRequest {
  std::string date;  // "yyyy-MM-dd"

  void Members(auto& member) { member("date", date); }
};

using HomeBannerDataResponse = ApiResponse<HomeBannerData>;

}  // namespace tesselko
