/*
 * Scales a node between two values on the x and y axes.
 */
#pragma once

#include "framework/tween/PropertyTween.h"

namespace tesselko {

class ScaleTween : public PropertyTween<Vec2> {
public:
  explicit ScaleTween(Vec2 from = Vec2{1}, Vec2 to = Vec2{1}) : PropertyTween(from, to) {}

private:
  // Lets a curve bounce: from 1 to 2, a factor of 1.1 gives 2.1.
  bool Overshoots() const override { return true; }
  void Apply(const Vec2& scale) override { GetNode().SetLocalScale(scale); }
};

}  // namespace tesselko
