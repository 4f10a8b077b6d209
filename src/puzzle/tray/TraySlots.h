#pragma once

#include <optional>

#include "Tesselko.h"
#include "engine/core/Math.h"

namespace tesselko {

// Where the items of a tray lie, in the container's units from its bottom left corner. With two rows the upper one,
// row 0, holds the first and larger half of the tray order.
struct TraySlots {
  struct Place {
    int row = 0;
    int column = 0;
  };
  // Of one item, by sibling index.
  struct Move {
    int from = 0;
    int to = 0;
    bool operator==(const Move&) const = default;
  };

  float pieceSize = 150;
  float pieceGap = 0;
  // Before the first slot and after the last.
  float leftPadding = 0;
  // Below the lower row.
  float topPadding = 0;
  float rowGap = 10;
  bool isDoubleRow = false;

  float Pitch() const { return pieceSize + pieceGap; }
  int GetRow0Count(int totalCount) const { return isDoubleRow ? (totalCount + 1) / 2 : totalCount; }
  Place GetRowCol(int index, int totalCount) const;
  Vec2 Center(int index, int totalCount) const;
  // Ties go to the lower index.
  int Nearest(Vec2 point, int totalCount) const;
  // Always wider than the viewport, so that even a short tray gives a little.
  float GetContentWidth(int totalCount, float viewportWidth) const;

  // The move between the rows' ends, if one is needed, that lets every other item keep its row.
  std::optional<Move> ReorderAfterRemove(int removedIndex, int oldTotal) const;
  std::optional<Move> ReorderAfterInsert(int insertedIndex, int newTotal) const;
};

}  // namespace tesselko
