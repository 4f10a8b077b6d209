#pragma once

#include "engine/ui/CanvasElement.h"

namespace engine {

// Cuts drawing and hits, here and below, to the node's rectangle. Negative padding leaves room for shadows.
class RectMask : public CanvasElement {
public:
  explicit RectMask(const Insets& padding = {}) : padding(padding) {}

  void Apply(CanvasState& state) const override {
    const Rect own = GetNode().LocalToWorld().MapBounds(GetNode().LocalRect().Shrunk(padding));
    state.clip = state.clip ? state.clip->Intersection(own) : own;
  }

private:
  Insets padding;
};

}  // namespace engine
