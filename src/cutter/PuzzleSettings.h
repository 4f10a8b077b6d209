#pragma once

#include <string>
#include <vector>

#include "cutter/Edge.h"
#include "cutter/SpecialPuzzlePieceRule.h"

namespace tesselko {

// How to cut a picture into one piece count. CutCatalogue.h loads the ones that ship with the game.
struct PuzzleSettings {
  // Stored in saved games.
  std::string id;
  int rows = 2;
  int columns = 2;
  // The base edges that ordinary sides are drawn from.
  std::vector<Edge> edgeOptions;
  std::vector<SpecialPuzzlePieceRule> specialPieceRules;
  bool enableRandomSpecialPieces = false;
  // About one random special piece for this many pieces.
  int randomSpecialPieceInterval = 64;
  // What random special pieces are drawn from. Their own cells are ignored.
  std::vector<SpecialPuzzlePieceRule> randomSpecialPieceShapes;
};

}  // namespace tesselko
