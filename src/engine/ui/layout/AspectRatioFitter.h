#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace engine {

enum class AspectFit { InsideParent, CoverParent };

// Keeps its node at one shape, as large as fits inside its parent or as small as covers it.
class AspectRatioFitter : public LayoutController {
public:
  explicit AspectRatioFitter(AspectFit fit, float aspectRatio = 1) : fit(fit), aspectRatio(aspectRatio) {}

  // Width over height.
  void SetAspectRatio(float value) {
    aspectRatio = value;
    SetDirty();
  }

  void SizeSelf(Axis /*axis*/) override {
    if (!std::isnormal(aspectRatio)) return;
    Node& node = GetNode();
    const Vec2 room = node.Parent()->Size();
    const auto [inside, covering] = std::minmax({room.y, room.x / aspectRatio});
    const float height = fit == AspectFit::InsideParent ? inside : covering;
    // Anchored to the parent's corners, so that it hears when the parent is resized.
    node.SetAnchors({0, 0}, {1, 1}).SetAnchoredPosition({}).SetSize({height * aspectRatio, height});
  }

private:
  AspectFit fit;
  float aspectRatio;
};

}  // namespace engine
