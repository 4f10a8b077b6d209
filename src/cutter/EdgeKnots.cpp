#include "cutter/EdgeKnots.h"

#include <cmath>
#include <numbers>

namespace tesselko {
namespace {

// Hobby's rule for the length of a handle, as a fraction of the chord, from the angles that the curve makes with the
// chord at this end and at the other.
float HandleLength(float near, float far) {
  constexpr float Golden = std::numbers::phi_v<float>;
  const float bend = (std::sin(near) - std::sin(far) / 16.0f) * (std::sin(far) - std::sin(near) / 16.0f) *
                     (std::cos(near) - std::cos(far));
  return (2.0f + std::numbers::sqrt2_v<float> * bend) /
         (3.0f * (1.0f + (Golden - 1.0f) * std::cos(near) + (2.0f - Golden) * std::cos(far)));
}

float HeadingRadians(const EdgeKnot& knot) {
  return knot.headingDegrees * RadiansPerDegree;
}

Vec2 Toward(float radians) {
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

Edge EdgeThrough(std::span<const EdgeKnot> knots) {
  Edge edge;
  for (const EdgeKnot& knot : knots) edge.points.push_back({.position = knot.position});
  for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
    const Vec2 chord = knots[i + 1].position - knots[i].position;
    const float chordAngle = std::atan2(chord.y, chord.x);
    const float leaving = HeadingRadians(knots[i]);
    const float arriving = HeadingRadians(knots[i + 1]);
    const float start = leaving - chordAngle;
    const float end = chordAngle - arriving;
    edge.points[i].rightControlPoint = Toward(leaving) * glm::length(chord) * HandleLength(start, end);
    edge.points[i + 1].leftControlPoint = -Toward(arriving) * glm::length(chord) * HandleLength(end, start);
  }
  edge.UpdateLength();
  return edge;
}

}  // namespace tesselko
