/*
 * Edits one point of a Bezier outline, whose two control points are offsets from its position. In
 * Continuous mode each setter mirrors its value to the other side.
 */
#include "cutter/BezierPoint.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace tesselko {

void BezierPoint::SetLeftControlPoint(Vec2 value) {
  leftControlPoint = value;
  if (mode == BezierPointMode::Continuous) rightControlPoint = -value;
}

void BezierPoint::SetRightControlPoint(Vec2 value) {
  rightControlPoint = value;
  if (mode == BezierPointMode::Continuous) leftControlPoint = -value;
}

// Turns about the origin, not about the point itself: 90 degrees takes (1, 0) to (0, 1).
void BezierPoint::Rotate(float degrees) {
  // In double precision a quarter turn lands exactly on the cell's corner once rounded.
  const double radians = degrees * std::numbers::pi / 180.0;
  const auto cosine = static_cast<float>(std::cos(radians));
  const auto sine = static_cast<float>(std::sin(radians));
  for (Vec2* v : {&position, &leftControlPoint, &rightControlPoint}) {
    *v = {v->x * cosine - v->y * sine, v->x * sine + v->y * cosine};
  }
}

// Swapping keeps mirrored control points mirrored, so Continuous mode still holds.
void BezierPoint::FlipControlPoints() {
  std::swap(leftControlPoint, rightControlPoint);
}

}  // namespace tesselko
