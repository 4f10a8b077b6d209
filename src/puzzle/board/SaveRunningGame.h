#pragma once

#include <vector>

#include "saves/SaveGameService.h"

namespace tesselko {

class Puzzle;

// The half of the save service that reads a running puzzle.
namespace SaveGameService {

// Captures and stores the puzzle. Does nothing while it is being set up or after it has been cleared: its pieces do not
// hold the player's progress then. `puzzleProgress` is in percent.
void SaveGame(const Puzzle& puzzle, int puzzleProgress);

// The record alone. The puzzle is active.
SavedGameData Capture(const Puzzle& puzzle, int puzzleProgress);
std::vector<PuzzlePieceTrayData> GetTrayData(const Puzzle& puzzle);

}  // namespace SaveGameService
}  // namespace tesselko
