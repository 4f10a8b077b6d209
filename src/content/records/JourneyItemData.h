#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/records/JourneyRecords.h"

// The journey's levels.
namespace tesselko {

// A row of the level table that ships with the game.
struct JourneyLevel {
  int level = 0;     // From 1.
  std::string type;  // The name of a game type.
  int totalPieces = 0;
  int missingPieces = 0;  // Left to the player in the game types that start nearly finished.

  void Members(auto& member) {
    member("level", level);
    member("type", type);
    member("totalPieces", totalPieces);
    member("missingPieces", missingPieces);
  }
};

struct JourneyLevelInfo {
  std::vector<JourneyLevel> levels;

  void Members(auto& member) { member("levels", levels); }
};

// A level as something to play: its picture from the server joined to its row of the level table.
struct JourneyItemData {
  std::string Code;
  std::int64_t FreshType = 0;
  std::string ItemAttribute;
  std::int64_t Status = 0;
  std::optional<std::int64_t> CategoryId;
  std::optional<std::int64_t> Id;
  std::optional<std::int64_t> IsUnlock;
  std::string Name;
  std::optional<std::int64_t> Sort;
  std::optional<std::int64_t> MainType;
  std::optional<std::int64_t> Star;
  std::optional<std::int64_t> UnlockMethod;
  int UnitDay = 0;
  std::string Url;
  std::string OnlineTime;
  std::optional<JourneyAwardData> AwardData;  // Of an award level only.
  JourneyLevel LevelData;
  std::int64_t JourneyId = 0;  // Goes into the level's saved game, so that it cannot advance a later journey.

  void Members(auto& member) {
    member("Code", Code, {.nullAbsent = true});
    member("FreshType", FreshType);
    member("ItemAttribute", ItemAttribute, {.nullAbsent = true});
    member("Status", Status);
    member("CategoryId", CategoryId);
    member("Id", Id);
    member("IsUnlock", IsUnlock);
    member("Name", Name, {.nullAbsent = true});
    member("Sort", Sort);
    member("MainType", MainType);
    member("Star", Star);
    member("UnlockMethod", UnlockMethod);
    member("UnitDay", UnitDay);
    member("Url", Url, {.nullAbsent = true});
    member("OnlineTime", OnlineTime, {.nullAbsent = true});
    member("AwardData", AwardData);
    member("LevelData", LevelData);
    member("JourneyId", JourneyId);
  }
};

}  // namespace tesselko
