/*
 * Derives the percentage from the pieces in state Board alone.
 */
#include "saves/PuzzleProgress.h"

#include <algorithm>

#include <fmt/core.h>

namespace tesselko::PuzzleTools {

int GetProgress(const SavedGameData& savedGame, int columns, int rows) {
  if (columns <= 0 || rows <= 0) return 0;
  const auto placed = std::ranges::count(savedGame.data, PuzzlePieceState::Board, &PuzzlePieceSaveData::state);
  // Multiplying first keeps the fraction: 7 pieces on 5 by 4 cells give 700 / 5 / 4 = 35, where 7
  // / 5 / 4 is already 0.
  return static_cast<int>(100 * placed / columns / rows);
}

std::string CombineSettingsWithId(std::string_view settingsId, std::string_view puzzleId) {
  return fmt::format("{}-{}", puzzleId, settingsId);
}

}  // namespace tesselko::PuzzleTools
