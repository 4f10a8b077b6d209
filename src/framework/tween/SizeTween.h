/*
 * Resizes a node between two values, and holds at the end value when the curve runs past 1.
 */
#pragma once

#include "framework/tween/PropertyTween.h"

namespace tesselko {

// The node's size delta.
class SizeTween : public PropertyTween<Vec2> {
public:
  explicit SizeTween(Vec2 from = {}, Vec2 to = {}) : PropertyTween(from, to) {}

private:
  void Apply(const Vec2& size) override { GetNode().SetSizeDelta(size); }
};

}  // namespace tesselko
