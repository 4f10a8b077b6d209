#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

// Where a node sits in its parent. The pivot is always the middle, so things scale and turn about their centres.
struct Placement {
  Vec2 anchorMin;
  Vec2 anchorMax;
  // From the anchors to the bottom-left and the top-right corner.
  Vec2 offsetMin;
  Vec2 offsetMax;

  // y is up.
  Placement Moved(Vec2 by) const { return {anchorMin, anchorMax, offsetMin + by, offsetMax + by}; }

  Node& ApplyTo(Node& node) const {
    return node.SetPivot({0.5f, 0.5f}).SetAnchors(anchorMin, anchorMax).SetOffsets(offsetMin, offsetMax);
  }
};

// Margins count inward from the parent's edges: TopRight({110, 110}, {32, 24}) is 32 from the right and 24 from the
// top.
namespace At {

// A fixed size that lies against `anchor`, given as shares of the parent, moved by `offset` (y up).
inline Placement Anchor(Vec2 anchor, Vec2 size, Vec2 offset = {}) {
  return Placement{anchor, anchor, -size * anchor, size * (1.0f - anchor)}.Moved(offset);
}

// Also the one for a member of a layout group, which only takes the size.
inline Placement Center(Vec2 size, Vec2 offset = {}) {
  return Anchor({0.5f, 0.5f}, size, offset);
}
inline Placement Top(Vec2 size, float margin = 0) {
  return Anchor({0.5f, 1}, size, {0, -margin});
}
inline Placement Bottom(Vec2 size, float margin = 0) {
  return Anchor({0.5f, 0}, size, {0, margin});
}
inline Placement Left(Vec2 size, float margin = 0) {
  return Anchor({0, 0.5f}, size, {margin, 0});
}
inline Placement Right(Vec2 size, float margin = 0) {
  return Anchor({1, 0.5f}, size, {-margin, 0});
}
inline Placement TopLeft(Vec2 size, Vec2 margin = {}) {
  return Anchor({0, 1}, size, {margin.x, -margin.y});
}
inline Placement TopRight(Vec2 size, Vec2 margin = {}) {
  return Anchor({1, 1}, size, -margin);
}
inline Placement BottomLeft(Vec2 size, Vec2 margin = {}) {
  return Anchor({0, 0}, size, margin);
}
inline Placement BottomRight(Vec2 size, Vec2 margin = {}) {
  return Anchor({1, 0}, size, {-margin.x, margin.y});
}

// Fill({.top = Theme::HeaderHeight})
inline Placement Fill(const Insets& margins = {}) {
  return {{0, 0}, {1, 1}, {margins.left, margins.bottom}, {-margins.right, -margins.top}};
}

// As wide as the parent, less `sides` at each end.
inline Placement TopBand(float height, float margin = 0, float sides = 0) {
  return {{0, 1}, {1, 1}, {sides, -margin - height}, {-sides, -margin}};
}
inline Placement BottomBand(float height, float margin = 0, float sides = 0) {
  return {{0, 0}, {1, 0}, {sides, margin}, {-sides, margin + height}};
}
inline Placement MiddleBand(float height, float sides = 0) {
  return {{0, 0.5f}, {1, 0.5f}, {sides, -height / 2}, {-sides, height / 2}};
}

// One of `count` columns of equal width, at full height.
inline Placement Column(int index, int count) {
  const float share = 1.0f / count;
  return {{index * share, 0}, {(index + 1) * share, 1}, {}, {}};
}

}  // namespace At
}  // namespace tesselko
