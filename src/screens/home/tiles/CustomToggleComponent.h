#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Toggle.h"

namespace tesselko {

// Swaps two looks when the toggle on its node changes. Until then they stay as they were built.
class CustomToggleComponent : public Component {
public:
  // Either may be missing.
  Handle<Node> objNormal;
  Handle<Node> objSelect;

protected:
  void Awake() override {
    GetNode().GetOrAdd<Toggle>().onValueChanged.Connect(*this, [this](bool isOn) {
      if (objNormal) objNormal->SetActive(!isOn);
      if (objSelect) objSelect->SetActive(isOn);
    });
  }
};

}  // namespace tesselko
