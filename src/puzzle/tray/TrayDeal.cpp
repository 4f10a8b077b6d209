/*
 * Sorts cells into a border pile and an interior pile and draws from them in a repeating pattern
 * of five places. The tutorial's cells can then be moved forward in the finished order.
 */
#include "puzzle/tray/TrayDeal.h"

#include <deque>

namespace tesselko::TrayDeal {
namespace {

constexpr int GroupSize = 5;
constexpr int BorderPlacesInGroup = 3;

}  // namespace

std::vector<Vec2Int> SortPiece(const std::vector<Vec2Int>& cells, Vec2Int boardSize) {
  std::deque<Vec2Int> border;
  std::deque<Vec2Int> interior;
  int cornerCount = 0;
  for (const Vec2Int& cell : cells) {
    const bool atSide = cell.x == 0 || cell.x == boardSize.x - 1;
    const bool atEnd = cell.y == 0 || cell.y == boardSize.y - 1;
    if (atSide && atEnd) {
      // Inserted behind the corners found so far, which keeps their given order.
      border.insert(border.begin() + cornerCount++, cell);
    } else {
      (atSide || atEnd ? border : interior).push_back(cell);
    }
  }

  std::vector<Vec2Int> order;
  for (int place = 0; !border.empty() || !interior.empty(); ++place) {
    // Places 0 to 2 take border, 3 and 4 interior; when one pile is empty, the other fills every
    // place.
    const bool takeBorder = interior.empty() || (place % GroupSize < BorderPlacesInGroup && !border.empty());
    std::deque<Vec2Int>& pile = takeBorder ? border : interior;
    order.push_back(pile.front());
    pile.pop_front();
  }
  return order;
}

void BringTutorialCellsForward(std::vector<Vec2Int>& order) {
  std::vector<Vec2Int> taken;
  for (const Vec2Int& cell : TutorialCells) {
    if (std::erase(order, cell) > 0) taken.push_back(cell);
  }
  // Without other cells there is no first place to leave alone. Otherwise A, (1, 0), B, (0, 0)
  // becomes A, (0, 0), (1, 0), B.
  order.insert(order.begin() + (order.empty() ? 0 : 1), taken.begin(), taken.end());
}

}  // namespace tesselko::TrayDeal
