#pragma once

#include <string>
#include <string_view>

#include "saves/SavedGameData.h"

namespace tesselko::PuzzleTools {

// The placed pieces in whole percent, rounded down; 0 for a board without cells.
int GetProgress(const SavedGameData& savedGame, int columns, int rows);

// The save key of a built-in puzzle at one piece count: "<puzzleId>-<settingsId>".
std::string CombineSettingsWithId(std::string_view settingsId, std::string_view puzzleId);

}  // namespace tesselko::PuzzleTools
