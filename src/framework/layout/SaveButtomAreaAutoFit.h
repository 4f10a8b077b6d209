#pragma once

#include "Tesselko.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"

namespace tesselko {

// Lifts the bottom edge of a node that fills the screen above the bottom inset.
class SaveButtomAreaAutoFit : public Component {
protected:
  void Start() override { GetNode().SetAnchors({0, Screen::SafeArea().y / Screen::Size().y}, GetNode().AnchorMax()); }
};

}  // namespace tesselko
