#pragma once

#include <optional>

#include "content/pictures/BasePictureItemViewData.h"
#include "content/records/JourneyItemData.h"

// The server gives each level its picture and postcard; the table that ships with the game says how it is played.
namespace tesselko::JourneyLevels {

// None when the table is missing or damaged, which is logged.
std::optional<JourneyLevelInfo> LoadTable();

// One descriptor for each level, in order; the shorter of the two lists decides how many there are.
PictureItemList MakeItems(const JourneyData& journey, const JourneyLevelInfo& table);

}  // namespace tesselko::JourneyLevels
