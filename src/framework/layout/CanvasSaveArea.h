#pragma once

#include "Tesselko.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"

namespace tesselko {

// Keeps a node that fills the screen clear of notches and system bars on all four sides.
class CanvasSaveArea : public Component {
protected:
  void Start() override {
    GetNode().SetAnchors(Screen::SafeArea().Min() / Screen::Size(), Screen::SafeArea().Max() / Screen::Size());
  }
};

}  // namespace tesselko
