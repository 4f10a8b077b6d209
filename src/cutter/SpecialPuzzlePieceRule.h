#pragma once

#include "cutter/Edge.h"

namespace tesselko {

// A fixed shape for the piece of one cell. The sides are base edges; one that is not used is cut like any other.
struct SpecialPuzzlePieceRule {
  int x = 0;
  int y = 0;
  bool useTopEdge = false;
  Edge topEdge;
  bool useRightEdge = false;
  Edge rightEdge;
  bool useBottomEdge = false;
  Edge bottomEdge;
  bool useLeftEdge = false;
  Edge leftEdge;

  // The edge of a side (see Polygon), or null when the rule does not use that side.
  const Edge* TryGetEdge(int edgeIndex) const;
};

}  // namespace tesselko
