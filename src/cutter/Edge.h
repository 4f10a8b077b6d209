#pragma once

#include <cstddef>
#include <vector>

#include "cutter/BezierPoint.h"

namespace tesselko {

// One side of a piece: a chain of cubic Bezier segments, in cell units.
//
// As authored (a "base edge") it runs from (0, 0) to (1, 0), and positive y points out of the piece. On a piece it is
// measured from the centre of the cell and runs clockwise.
struct Edge {
  // Chords used to measure one segment.
  static constexpr int PointsPerBezierLine = 35;

  std::vector<BezierPoint> points;
  // One entry for each segment. Outlines are sampled by these, so call UpdateLength after changing `points`.
  std::vector<float> segmentsLength;

  bool IsDrawable() const { return points.size() >= 2; }
  float TotalLength() const;
  // Measures the segments anew. Does nothing on an edge that is not drawable.
  void UpdateLength();
  // The point at `t` in [0, 1] of one segment.
  Vec2 GetBezierPoint(std::size_t segment, float t) const;

  bool operator==(const Edge&) const = default;
};

}  // namespace tesselko
