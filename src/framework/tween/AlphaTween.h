#pragma once

#include "framework/tween/PropertyTween.h"
#include "framework/tween/TweenGraphics.h"

namespace tesselko {

class AlphaTween : public PropertyTween<float> {
public:
  explicit AlphaTween(float from = 0, float to = 1) : PropertyTween(from, to) {}

  // What fades: these nodes, with `propagate` also all below them. None means the tween's own node.
  std::vector<Handle<Node>> customObjects;
  bool propagate = false;

private:
  void OnInitialized() override {
    graphics = TweenGraphics::Collect(GetNode(), customObjects, propagate);
    if (!graphics.empty()) current = graphics.front().Alpha();
  }

  void Apply(const float& alpha) override {
    for (const TweenGraphics& target : graphics) target.SetAlpha(alpha);
  }

  std::vector<TweenGraphics> graphics;
};

}  // namespace tesselko
