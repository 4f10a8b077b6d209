/*
 * Rectangles are kept as a corner and a size, while intersecting, uniting and shrinking work on
 * edges and convert back through FromMinMax. Nothing clamps the size, so it can turn negative;
 * IsEmpty counts that as empty, and Overlaps relies on it.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

// Distances from the four sides of a rectangle.
struct Insets {
  // The factories below fill these by position, so the order left, bottom, right, top matters.
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
  static constexpr Insets Symmetric(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }

  bool operator==(const Insets&) const = default;
};

// An upright rectangle. (x, y) is its bottom-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromMinSize(Vec2 min, Vec2 size) { return {min.x, min.y, size.x, size.y}; }
  static Rect FromMinMax(Vec2 min, Vec2 max) { return FromMinSize(min, max - min); }
  static Rect FromCenterSize(Vec2 center, Vec2 size) { return FromMinSize(center - size * 0.5f, size); }

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {XMax(), YMax()}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return PointAt({0.5f, 0.5f}); }
  // Works per axis and without limits: {0, 0} is the bottom-left corner, {1, 1} the top-right one,
  // and values beyond 0..1 land outside.
  Vec2 PointAt(Vec2 normalized) const { return Min() + Size() * normalized; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }

  // The minimum edges are inside, the maximum edges are not.
  bool Contains(Vec2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

  Rect Intersection(const Rect& other) const {
    // Spans 0..2 and 5..8 give a minimum of 5 and a maximum of 2, hence a width of -3; spans that
    // only touch give 0.
    return FromMinMax(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
  }
  // An empty rectangle is not skipped: its corners still stretch the result.
  Rect Union(const Rect& other) const { return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max())); }
  // Negative insets grow the rectangle.
  Rect Shrunk(const Insets& by) const {
    return FromMinMax(Min() + Vec2{by.left, by.bottom}, Max() - Vec2{by.right, by.top});
  }

  bool operator==(const Rect&) const = default;
};

constexpr Rect UnitRect{0, 0, 1, 1};

}  // namespace engine
