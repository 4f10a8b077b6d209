/*
 * Places children in equal cells, one axis at a time, with the column count shared by both passes.
 */
#include "engine/ui/layout/GridLayout.h"

namespace engine {
namespace {

// Cells that fill the width exactly must not lose a column to rounding.
constexpr float FitToleranceUnits = 0.01f;

}  // namespace

void GridLayout::ArrangeChildren(Axis axis) {
  const int columns = Columns();
  const float cell = CellSize(axis);
  const float start = AlignedStart(axis, BlockSize(axis));
  for (int index = 0; Node * child : Members()) {
    const int step = axis == AxisX ? index % columns : index / columns;
    Place(*child, axis, start + static_cast<float>(step) * (cell + spacing[axis]), cell);
    ++index;
  }
}

int GridLayout::Columns() const {
  if (fixedColumns > 0 || cellSize.x <= 0) return std::max(fixedColumns, 1);
  // A row has one spacing fewer than cells, so one is added to the room: 320 wide with cells of
  // 100 and spacing 10 gives 330 / 110 = 3.
  return std::max(FloorToInt((Room(AxisX) + spacing.x + FitToleranceUnits) / (cellSize.x + spacing.x)), 1);
}

float GridLayout::CellSize(Axis axis) const {
  if (axis == AxisY || cellSize.x > 0) return cellSize[axis];
  return (Room(AxisX) + spacing.x) / static_cast<float>(Columns()) - spacing.x;
}

float GridLayout::BlockSize(Axis axis) const {
  const int columns = Columns();
  // Rows round up: 7 children in 3 columns take 3.
  const int cells = axis == AxisX ? columns : (static_cast<int>(Members().size()) + columns - 1) / columns;
  // Without children the spacing alone would make the height negative.
  return std::max(static_cast<float>(cells) * (CellSize(axis) + spacing[axis]) - spacing[axis], 0.0f);
}

}  // namespace engine
