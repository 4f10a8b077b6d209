/*
 * Turns a region number into a rectangle of cells and lists the other regions in the order to
 * visit them. Both read one table, which gives a grid and a visiting order for each region count.
 * Both clamp the count before they index the table, so a request out of range gets the nearest
 * valid region.
 */
#include "puzzle/board/Region.h"

#include <algorithm>
#include <array>

namespace tesselko {
namespace {

struct Division {
  int columns;
  int rows;
  std::array<int, Region::MaxDivisionCount> clockwise;
};

// By region count, from 1.
constexpr std::array<Division, Region::MaxDivisionCount> Divisions{{
    {1, 1, {0}},
    {2, 1, {0, 1}},
    {3, 1, {0, 1, 2}},
    {2, 2, {0, 1, 3, 2}},
    {3, 2, {0, 1, 2, 4, 3}},
    {3, 2, {0, 1, 2, 5, 4, 3}},
    {3, 3, {0, 1, 2, 3, 4, 5, 6}},
    {4, 2, {0, 1, 2, 3, 7, 6, 5, 4}},
}};

}  // namespace

Region Region::Of(Vec2Int boardCells, int divisionCount, int regionIndex) {
  const int count = Clamp(divisionCount, 1, MaxDivisionCount);
  const int index = Clamp(regionIndex, 0, count - 1);
  const Vec2Int grid{Divisions[count - 1].columns, Divisions[count - 1].rows};
  const Vec2Int slot{index % grid.x, index / grid.x};

  // The bands are measured from the top left, while rows count from the bottom.
  const Vec2Int bandStart = slot * boardCells / grid;
  // Region 2 of 4 on a board of 10 by 7 has slot (0, 1). Its band runs from (0, 3) to (5, 7),
  // measured from the top, which makes columns 0 to 4 and rows 0 to 3.
  const Vec2Int bandEnd = (slot + 1) * boardCells / grid;
  const Vec2Int first = glm::clamp(Vec2Int(bandStart.x, boardCells.y - bandEnd.y), Vec2Int(0), boardCells - 1);
  // On a board with fewer cells than bands a band can be empty; this clamp still leaves it one
  // cell, which another region may share.
  const Vec2Int last = glm::clamp(Vec2Int(bandEnd.x, boardCells.y - bandStart.y) - 1, first, boardCells - 1);
  return {first, last};
}

std::vector<int> Region::ClockwiseAfter(int divisionCount, int regionIndex) {
  const int count = Clamp(divisionCount, 1, MaxDivisionCount);
  const auto& clockwise = Divisions[count - 1].clockwise;
  std::vector<int> order(clockwise.begin(), clockwise.begin() + count);
  // From region 3 of 4, the order 0, 1, 3, 2 turns into 3, 2, 0, 1, and without its head 2, 0, 1
  // remain.
  std::ranges::rotate(order, std::ranges::find(order, Clamp(regionIndex, 0, count - 1)));
  order.erase(order.begin());
  return order;
}

}  // namespace tesselko
