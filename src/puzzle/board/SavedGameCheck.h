#pragma once

#include "cutter/PuzzleData.h"
#include "saves/SavedGameData.h"

namespace tesselko {

// Makes a save from disk safe to apply to `cut`. A sound save means the same afterwards. In the result:
//
// - every piece has exactly one record; one that had none, or none that made sense, is at the end of the tray;
// - cluster ids are -1 or count up from 0 without gaps, in their old order, and no cluster is partly in the tray;
// - tray indices count up from 0 without gaps, and only the members of a cluster share one;
// - states, directions, positions and counters are in range.
SavedGameData CheckSavedGame(SavedGameData save, const PuzzleData& cut);

}  // namespace tesselko
