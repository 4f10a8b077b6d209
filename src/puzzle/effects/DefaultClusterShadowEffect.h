#pragma once

#include "framework/tween/ColorTween.h"
#include "puzzle/effects/BaseClusterShadowEffect.h"

namespace tesselko {

// A cluster's shadow that fades in under it for a drag, through the ColorTween on its node, and out again on the drop.
class DefaultClusterShadowEffect : public BaseClusterShadowEffect {
public:
  // In the board's units.
  Vec2 shadowOffset{10, -14};

  // The template that the handler starts with.
  static void Build(Node& node);

  // Whether it is shown.
  bool State() const { return state; }
  void OnClusterDrag(PuzzlePiece& target) override;
  void OnClusterDrop() override;

protected:
  void Awake() override;

private:
  Handle<ColorTween> colorTween;
  bool state = false;
};

}  // namespace tesselko
