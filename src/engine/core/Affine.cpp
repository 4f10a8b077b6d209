/*
 * Builds 2D maps from poses, applies them to rectangles, and takes them apart again into an
 * inverse, a rotation and a scale.
 */
#include "engine/core/Affine.h"

namespace engine {

Affine Affine::FromPose(Vec2 position, Vec3 eulerAngles, Vec2 scale) {
  if (eulerAngles == Vec3{}) return {{scale.x, 0}, {0, scale.y}, position};

  const Vec3 radians = eulerAngles * RadiansPerDegree;
  const Vec3 s{std::sin(radians.x), std::sin(radians.y), std::sin(radians.z)};
  const Vec3 c{std::cos(radians.x), std::cos(radians.y), std::cos(radians.z)};
  // These are the x and y parts of the turned axes; depth is dropped. A turn of 60 degrees about y
  // leaves an x axis of (0.5, 0).
  const Vec2 xAxis{c.y * c.z + s.y * s.x * s.z, c.x * s.z};
  const Vec2 yAxis{s.y * s.x * c.z - c.y * s.z, c.x * c.z};
  return {xAxis * scale.x, yAxis * scale.y, position};
}

std::array<Vec2, 4> Affine::MapCorners(const Rect& rect) const {
  return {MapPoint(rect.Min()), MapPoint({rect.x, rect.YMax()}), MapPoint(rect.Max()), MapPoint({rect.XMax(), rect.y})};
}

Rect Affine::MapBounds(const Rect& rect) const {
  return Rect::FromCenterSize(MapPoint(rect.Center()), glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height));
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // Also refuses subnormal, infinite and NaN determinants, which would spoil the division.
  if (!std::isnormal(determinant)) return {{}, {}, {}};

  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  inverse.origin = -inverse.MapVector(origin);
  return inverse;
}

float Affine::Rotation() const {
  return std::atan2(xAxis.y, xAxis.x) / RadiansPerDegree;
}

Vec2 Affine::Scale() const {
  // Rotation reads the x axis alone, so the mirroring goes to y: a flip in x reads as 180 degrees
  // with scale (1, -1).
  return {glm::length(xAxis), Determinant() < 0.0f ? -glm::length(yAxis) : glm::length(yAxis)};
}

}  // namespace engine
