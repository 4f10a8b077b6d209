#pragma once

#include <cstdint>

#include "Tesselko.h"
#include "engine/core/Math.h"

namespace tesselko {

enum class BezierPointMode : std::int32_t { Broken = 0, Continuous = 1 };

// A point on an edge with its two handles, both relative to `position`.
struct BezierPoint {
  Vec2 position;
  Vec2 leftControlPoint;   // Toward the previous point.
  Vec2 rightControlPoint;  // Toward the next point.
  BezierPointMode mode = BezierPointMode::Broken;

  // On a continuous point, setting one handle mirrors it into the other.
  void SetLeftControlPoint(Vec2 value);
  void SetRightControlPoint(Vec2 value);

  // Turns the point and its handles counter-clockwise about the origin.
  void Rotate(float degrees);
  void FlipControlPoints();

  bool operator==(const BezierPoint&) const = default;
};

}  // namespace tesselko
