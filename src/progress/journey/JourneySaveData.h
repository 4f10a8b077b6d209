#pragma once

#include <cstdint>
#include <vector>

#include "content/records/JourneyRecords.h"
#include "saves/SavedGameData.h"

// What the player has achieved on journeys, as it is stored.
namespace tesselko {

struct JourneySaveData {
  SavedGameData savedGameData;  // The last level saved, which may be a finished one; of level 0 when there is none.
  int journeyCurrentLevel = 0;  // The level to play next, from 1.
  std::int64_t journeyId = 0;

  void Members(auto& member) {
    member("savedGameData", savedGameData);
    member("journeyCurrentLevel", journeyCurrentLevel);
    member("journeyId", journeyId);
  }
};

// The postcard album, which spans all journeys.
struct JourneyAwardLocalData {
  std::vector<JourneyAwardData> journeyAwardDatas;  // In the order they were earned.

  void Members(auto& member) { member("journeyAwardDatas", journeyAwardDatas); }
};

}  // namespace tesselko
