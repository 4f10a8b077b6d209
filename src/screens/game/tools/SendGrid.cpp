#include "screens/game/tools/SendGrid.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tesselko {
namespace {

// In piece sizes.
constexpr float Pitch = 1.5f;

}  // namespace

std::vector<Vec2> SendGrid(int count, const Rect& board, float pieceSize) {
  if (count <= 0) return {};
  const int columns = CeilToInt(std::sqrt(static_cast<float>(count)));
  const int rows = (count + columns - 1) / columns;

  // From the middle of the grid, y down. These are halves, so equal distances compare equal.
  std::vector<Vec2> points;
  for (int cell = 0; cell < columns * rows; ++cell) {
    points.push_back(Vec2(cell % columns, cell / columns) - Vec2(columns - 1, rows - 1) / 2.0f);
  }
  std::ranges::sort(points, {},
                    [](Vec2 p) { return std::tuple{SqrLength(p), std::abs(p.y), std::abs(p.x), p.y, p.x}; });
  points.resize(count);

  const Vec2 reach = glm::max((board.Size() - pieceSize) / 2.0f, 0.0f);
  for (Vec2& point : points) {
    point = board.Center() + glm::clamp(Vec2(point.x, -point.y) * Pitch * pieceSize, -reach, reach);
  }
  return points;
}

}  // namespace tesselko
