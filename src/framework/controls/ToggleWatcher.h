#pragma once

#include "Tesselko.h"
#include "engine/ui/controls/Toggle.h"

namespace tesselko {

// Base of the components that follow the toggle on their node, from when they wake.
class ToggleWatcher : public Component {
protected:
  void Awake() override {
    if (auto* toggle = GetNode().Get<Toggle>()) toggle->onValueChanged.Connect(*this, &ToggleWatcher::OnToggled);
  }

  virtual void OnToggled(bool isOn) = 0;
};

}  // namespace tesselko
