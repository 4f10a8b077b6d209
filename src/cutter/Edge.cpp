/*
 * Evaluates the cubic segments of an edge and measures them by summing short chords, which
 * TotalLength then adds up.
 */
#include "cutter/Edge.h"

#include <numeric>

namespace tesselko {

float Edge::TotalLength() const {
  return std::accumulate(segmentsLength.begin(), segmentsLength.end(), 0.0f);
}

void Edge::UpdateLength() {
  // With no points, the unsigned size below would wrap round.
  if (!IsDrawable()) return;
  segmentsLength.assign(points.size() - 1, 0.0f);
  for (std::size_t segment = 0; segment < segmentsLength.size(); ++segment) {
    Vec2 previous = points[segment].position;
    for (int chord = 1; chord <= PointsPerBezierLine; ++chord) {
      const Vec2 next = GetBezierPoint(segment, static_cast<float>(chord) / PointsPerBezierLine);
      segmentsLength[segment] += glm::distance(previous, next);
      previous = next;
    }
  }
}

// Needs segment + 1 to be a valid index. Handles are relative, so each is added to its own point;
// t = 0 gives `from` and t = 1 gives `to`.
Vec2 Edge::GetBezierPoint(std::size_t segment, float t) const {
  const BezierPoint& from = points[segment];
  const BezierPoint& to = points[segment + 1];
  const float u = 1.0f - t;
  return u * u * u * from.position + 3.0f * u * u * t * (from.position + from.rightControlPoint) +
         3.0f * u * t * t * (to.position + to.leftControlPoint) + t * t * t * to.position;
}

}  // namespace tesselko
