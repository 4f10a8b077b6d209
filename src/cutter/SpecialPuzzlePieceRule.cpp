/*
 * Turns a side index into a pointer to the rule's own edge, valid while the rule stays in place;
 * an unused side and an unknown index both give null.
 */
#include "cutter/SpecialPuzzlePieceRule.h"

#include "cutter/Polygon.h"

namespace tesselko {

const Edge* SpecialPuzzlePieceRule::TryGetEdge(int edgeIndex) const {
  switch (edgeIndex) {
    case Polygon::Top:
      return useTopEdge ? &topEdge : nullptr;
    case Polygon::Right:
      return useRightEdge ? &rightEdge : nullptr;
    case Polygon::Bottom:
      return useBottomEdge ? &bottomEdge : nullptr;
    case Polygon::Left:
      return useLeftEdge ? &leftEdge : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace tesselko
