/*
 * Turns an item's index into a place in one or two rows, and back. Indices run along the upper row
 * first and then the lower, so a changed total can push an item across the row boundary. The two
 * Reorder methods name the one move that mends this, for TrayList to carry out.
 */
#include "puzzle/tray/TraySlots.h"

namespace tesselko {

TraySlots::Place TraySlots::GetRowCol(int index, int totalCount) const {
  const int upper = GetRow0Count(totalCount);
  return index < upper ? Place{0, index} : Place{1, index - upper};
}

Vec2 TraySlots::Center(int index, int totalCount) const {
  const auto [row, column] = GetRowCol(index, totalCount);
  const float raised = isDoubleRow && row == 0 ? pieceSize + rowGap : 0;
  return Vec2{leftPadding + Pitch() * static_cast<float>(column), topPadding + raised} + pieceSize / 2;
}

int TraySlots::Nearest(Vec2 point, int totalCount) const {
  // Also the answer for an empty list; on a tie the lower index wins.
  int best = 0;
  for (int index = 1; index < totalCount; ++index) {
    if (SqrLength(Center(index, totalCount) - point) < SqrLength(Center(best, totalCount) - point)) best = index;
  }
  return best;
}

float TraySlots::GetContentWidth(int totalCount, float viewportWidth) const {
  // The last column has no gap after it, and an empty row must not go negative.
  const float row = std::max(Pitch() * static_cast<float>(GetRow0Count(totalCount)) - pieceGap, 0.0f);
  return std::max(row + 2 * leftPadding, viewportWidth + leftPadding);
}

std::optional<TraySlots::Move> TraySlots::ReorderAfterRemove(int removedIndex, int oldTotal) const {
  if (!isDoubleRow || oldTotal < 2) return std::nullopt;
  const int upper = GetRow0Count(oldTotal);
  const bool upperShrinks = GetRow0Count(oldTotal - 1) < upper;
  const bool leftUpper = removedIndex < upper;
  if (leftUpper == upperShrinks) return std::nullopt;

  // Indices are those after the removal. If the upper row goes from 3 of 5 to 2 of 4 and a lower
  // item left, index 2 moves to 3, the end of the lower row.
  const int last = oldTotal - 2;
  return leftUpper ? Move{last, upper - 1} : Move{upper - 1, last};
}

std::optional<TraySlots::Move> TraySlots::ReorderAfterInsert(int insertedIndex, int newTotal) const {
  if (!isDoubleRow || newTotal < 2) return std::nullopt;
  const int upper = GetRow0Count(newTotal);
  const bool upperGrows = GetRow0Count(newTotal - 1) < upper;
  const bool enteredUpper = insertedIndex < upper;
  if (enteredUpper == upperGrows) return std::nullopt;

  const int last = newTotal - 1;
  // If 4 items become 5 and the upper row grows from 2 to 3, an item inserted at 3 makes the last
  // one move from 4 to 2.
  return enteredUpper ? Move{upper, last} : Move{last, upper - 1};
}

}  // namespace tesselko
