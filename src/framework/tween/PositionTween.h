/*
 * Moves a node between two points, reading and writing either its anchored or its world position
 * as `local` says.
 */
#pragma once

#include "framework/tween/PropertyTween.h"

namespace tesselko {

class PositionTween : public PropertyTween<Vec2> {
public:
  explicit PositionTween(Vec2 from = {}, Vec2 to = {}) : PropertyTween(from, to) {}

  void FromCurrentPosition() { from = GetNode().AnchoredPosition(); }

  // The anchored position; off, the position in the world.
  bool local = true;

private:
  // Only reads the node, so Current() matches where it stands before anything has been applied.
  void OnInitialized() override { current = local ? GetNode().AnchoredPosition() : GetNode().Position(); }

  void Apply(const Vec2& position) override {
    local ? GetNode().SetAnchoredPosition(position) : GetNode().SetPosition(position);
  }
};

}  // namespace tesselko
