#pragma once

#include "framework/tween/PropertyTween.h"
#include "framework/tween/TweenGraphics.h"

namespace tesselko {

class ColorTween : public PropertyTween<Color> {
public:
  explicit ColorTween(Color from = Color::White(), Color to = Color::White()) : PropertyTween(from, to) {}

  // What is tinted: these nodes, with `propagate` also all below them. None means the tween's own node.
  std::vector<Handle<Node>> customObjects;
  bool propagate = false;
  bool changeAlpha = true;
  // Raised before the graphics take the colour.
  Signal<Color> OnColorUpdate;

private:
  void OnInitialized() override {
    graphics = TweenGraphics::Collect(GetNode(), customObjects, propagate);
    if (!graphics.empty()) current = graphics.front().GetColor();
  }

  void Apply(const Color& color) override {
    OnColorUpdate.Emit(color);
    for (const TweenGraphics& target : graphics) target.SetColor(color, changeAlpha);
  }

  std::vector<TweenGraphics> graphics;
};

}  // namespace tesselko
