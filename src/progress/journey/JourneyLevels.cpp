/*
 * Joins the journey's pictures with the rows of a bundled level table into the items that show the
 * levels. `LoadTable` supplies the table, and `MakeItems` pairs picture and row by their position
 * and wraps what `MakeItem` builds from each pair.
 */
#include "progress/journey/JourneyLevels.h"

#include "Tesselko.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace tesselko::JourneyLevels {
namespace {

constexpr std::string_view TableResource = "GameJson/JourneyStepJson";

JourneyItemData MakeItem(const JourneyData& journey, const JourneyPuzzleData& picture, const JourneyLevel& row) {
  JourneyItemData item{.Code = picture.code,
                       .FreshType = picture.freshType,
                       .Status = picture.status,
                       .CategoryId = 0,
                       .Id = picture.id,
                       .Name = "Journey",
                       .Sort = picture.sort,
                       .MainType = picture.mainType,
                       .UnlockMethod = picture.unlockMethod,
                       .Url = picture.url,
                       .OnlineTime = picture.onlineEndTime,
                       .LevelData = row,
                       .JourneyId = journey.journeyId};
  // The step type has to be checked too: a journey that went through the cache file has a blank
  // record where a level had no postcard, so the presence of `awardData` alone proves nothing.
  if (picture.journeyStepType != 0 && picture.awardData) {
    item.AwardData = picture.awardData;
    // Stamps the item's copy and leaves the journey as it is. `UpdateJourneyAwardSave` later
    // compares this journey id with the current one, to tell a postcard of a journey replaced
    // since.
    item.AwardData->level = row.level;
    item.AwardData->journeyId = journey.journeyId;
    item.AwardData->journeyName = journey.journeyName;
  }
  return item;
}

}  // namespace

std::optional<JourneyLevelInfo> LoadTable() {
  auto table = Json::TryRead<JourneyLevelInfo>(Resources::Read(TableResource).value_or(""), JsonMapping::Plain);
  if (!table) Log::Error("The level table {} is missing or damaged", TableResource);
  return table;
}

PictureItemList MakeItems(const JourneyData& journey, const JourneyLevelInfo& table) {
  if (!journey.journeyDatas) return {};
  PictureItemList items;
  // With 80 pictures and 75 rows there are 75 items; the last 5 pictures are left out.
  for (std::size_t index = 0; index < std::min(journey.journeyDatas->size(), table.levels.size()); ++index) {
    items.push_back(
        BasePictureItemViewData::From(MakeItem(journey, (*journey.journeyDatas)[index], table.levels[index])));
  }
  return items;
}

}  // namespace tesselko::JourneyLevels
