#pragma once

#include "Tesselko.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"

namespace tesselko {

// Moves its node down by the top inset, one unit for each screen pixel.
class TopSafeAreaAdapter : public Component {
protected:
  void Awake() override {
    const float inset = Screen::Size().y - Screen::SafeArea().YMax();
    GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() - Vec2{0, inset});
  }
};

}  // namespace tesselko
