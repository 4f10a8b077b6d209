#pragma once

#include "Tesselko.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"

namespace tesselko {

// Enlarges a background once, on its first frame, along whichever side the screen exceeds it by more pixels.
class BackgroundImageController : public Component {
public:
  Vec2 originalSize{1179, 2556};
  // Divides the resulting size.
  float office = 1;

protected:
  void Start() override {
    const Vec2 excess = Screen::Size() - originalSize;
    const Vec2 ratio = Screen::Size() / originalSize;
    const float scale = std::max(excess.x, excess.y) <= 0 ? 1 : excess.y >= excess.x ? ratio.y : ratio.x;
    GetNode().SetSizeDelta(originalSize * scale / office).SetAnchoredPosition({});
  }
};

}  // namespace tesselko
