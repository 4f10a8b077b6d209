#pragma once

#include "Tesselko.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"

namespace tesselko {

// Keeps a node that fills the screen clear of the top and bottom insets, at full width.
class SaveAreaAutoFit : public Component {
protected:
  void Start() override {
    const Rect safe = Screen::SafeArea();
    GetNode().SetAnchors({0, safe.y / Screen::Size().y}, {1, safe.YMax() / Screen::Size().y});
  }
};

}  // namespace tesselko
