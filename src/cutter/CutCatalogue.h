#pragma once

#include <vector>

#include "cutter/PuzzleSettings.h"

// The cuts that ship with the game, authored in assets/data/cuts.json:
//
//   "edges"          base edges by name, each a list of knots [x, y, heading in degrees] (see EdgeKnots.h)
//   "presets"        the edges that ordinary sides are drawn from
//   "specialPieces"  the shapes of random special pieces: an edge for any of "top", "right", "bottom" and "left"
//   "settings"       one entry for each piece count. "specialPieceRules" pins shapes to cells "x" and "y"
//
// An edge is used by its name, which "inward" (a notch for a tab) and "mirrored" (end for end) may follow.
//
// An edge must stay within 0.24 of its base line, or its mask cell clips it, and nearer to that line than to either
// end, so that it cannot meet the next side. Reordering presets or shapes changes the look of games in progress.
namespace tesselko::CutCatalogue {

// The settings of every piece count, the smallest first. Throws when the file is missing or malformed.
std::vector<PuzzleSettings> Load();

}  // namespace tesselko::CutCatalogue
