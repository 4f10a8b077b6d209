#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The pages of a category's pictures, and the pictures that ship with the game.
namespace tesselko {

// One category that a picture belongs to.
struct CategoryData {
  std::int64_t id = 0;
  std::string code;

  void Members(auto& member) {
    member("id", id);
    member("code", code, {.omitAbsent = true});
  }
};

struct CategoryPictureItemData {
  std::string Code;            // The picture's id throughout the game.
  std::int64_t FreshType = 0;  // 1 for a picture that may be shown as new.
  std::string ItemAttribute;
  std::int64_t Status = 0;
  std::optional<std::int64_t> CategoryId;
  std::optional<std::int64_t> Id;
  std::optional<std::int64_t> IsUnlock;
  std::string Name;
  std::optional<std::int64_t> Sort;
  std::optional<std::int64_t> MainType;  // 1 normal, 2 daily, 3 theme.
  std::optional<std::int64_t> Star;
  std::optional<std::int64_t> UnlockMethod;
  int UnitDay = 0;
  std::string Url;
  std::string OnlineTime;  // "yyyy-MM-dd HH:mm:ss" as sent; the lists cut it to the date.
  std::optional<std::vector<CategoryData>> CategoryList{std::in_place};
  std::string VideoUrl;

  void Members(auto& member) {
    member("code", Code, {.nullAbsent = true});
    member("freshType", FreshType);
    member("itemAttribute", ItemAttribute, {.nullAbsent = true});
    member("status", Status);
    member("categoryId", CategoryId, {.diskName = "category", .omitAbsent = true});
    member("id", Id, {.omitAbsent = true});
    member("isUnlock", IsUnlock, {.omitAbsent = true});
    member("name", Name, {.omitAbsent = true});
    member("sort", Sort, {.omitAbsent = true});
    member("mainType", MainType, {.omitAbsent = true});
    member("star", Star, {.omitAbsent = true});
    member("unlockMethod", UnlockMethod, {.omitAbsent = true});
    member("unitDay", UnitDay);
    member("url", Url, {.omitAbsent = true});
    member("onlineTime", OnlineTime, {.omitAbsent = true});
    member("categoryList", CategoryList, {.omitAbsent = true});
    member("videoUrl", VideoUrl, {.omitAbsent = true});
  }
};

struct CategoryPictureItemListRequest {
  std::int64_t categoryId = 0;
  std::int64_t pageNum = 0;  // From 1.
  std::int64_t pageSize = 0;

  void Members(auto& member) {
    member("categoryId", categoryId);
    member("pageNum", pageNum);
    member("pageSize", pageSize);
  }
};

struct CategoryPictureItemListResponse {
  std::int64_t Code = 0;  // 200 for success.
  std::optional<std::vector<CategoryPictureItemData>> Rows;
  std::string Msg;
  std::int64_t Total = 0;  // Of the whole category.

  void Members(auto& member) {
    member("code", Code);
    member("rows", Rows);
    member("msg", Msg, {.nullAbsent = true});
    member("total", Total);
  }
};

struct CategoryPresetDataResponse {
  std::optional<std::vector<CategoryPictureItemData>> PresetPictures{std::in_place};

  void Members(auto& member) { member("presetPictures", PresetPictures); }
};

}  // namespace tesselko
