#pragma once

#include <vector>

#include "Tesselko.h"
#include "engine/core/Math.h"

namespace tesselko {

// One of the blocks of cells that region mode divides the board into. Regions are numbered row by row from the top
// left; with 5 or 7 of them, the last blocks of the grid belong to none.
struct Region {
  static constexpr int MaxDivisionCount = 8;

  // Both inclusive.
  Vec2Int firstCell;
  Vec2Int lastCell;

  // The count is clamped to 1..MaxDivisionCount and the index to the count.
  static Region Of(Vec2Int boardCells, int divisionCount, int regionIndex);
  // The other regions, clockwise from this one.
  static std::vector<int> ClockwiseAfter(int divisionCount, int regionIndex);

  bool Contains(Vec2Int cell) const { return glm::clamp(cell, firstCell, lastCell) == cell; }
  Vec2Int Cells() const { return lastCell - firstCell + 1; }

  bool operator==(const Region&) const = default;
};

}  // namespace tesselko
