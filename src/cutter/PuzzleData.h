#pragma once

#include <string>
#include <vector>

#include "cutter/Polygon.h"

namespace tesselko {

// A picture's cut.
struct PuzzleData {
  // Row by row, the bottom row first.
  std::vector<Polygon> polygons;
  int rows = 0;
  int columns = 0;
  std::string puzzleId;
  std::string settingsId;
  // Left empty by the cutter, for whoever starts the puzzle to fill in.
  std::string pictureURL;

  bool Contains(Vec2Int cell) const { return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows; }
  // Whether a cell is in the outer ring.
  bool IsBorder(Vec2Int cell) const {
    return cell.x == 0 || cell.x == columns - 1 || cell.y == 0 || cell.y == rows - 1;
  }
  // Where a cell's outline is in `polygons`.
  int IndexOf(Vec2Int cell) const { return cell.y * columns + cell.x; }
  Vec2Int CellOf(int index) const { return {index % columns, index / columns}; }
};

}  // namespace tesselko
