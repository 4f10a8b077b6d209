#pragma once

#include <array>

#include "engine/core/Rect.h"

namespace engine {

// A map from one plane to another that keeps straight lines straight.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns about z, x and y (degrees), then moves. A turn about x or y leaves the plane; what is
  // kept of it is the foreshortening that an orthographic camera sees.
  static Affine FromPose(Vec2 position, Vec3 eulerAngles, Vec2 scale);

  Vec2 MapVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 MapPoint(Vec2 p) const { return origin + MapVector(p); }
  // Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> MapCorners(const Rect& rect) const;
  // The upright box around the mapped rectangle.
  Rect MapBounds(const Rect& rect) const;

  float Determinant() const { return Cross(xAxis, yAxis); }
  // A map that flattens the plane has no inverse; the result then sends every point to zero.
  Affine Inverse() const;

  // Degrees, anticlockwise.
  float Rotation() const;
  // A mirrored map has a negative y scale.
  Vec2 Scale() const;

  Affine operator*(const Affine& inner) const {
    return {MapVector(inner.xAxis), MapVector(inner.yAxis), MapPoint(inner.origin)};
  }
};

}  // namespace engine
