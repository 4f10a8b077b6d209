#pragma once

#include "engine/ui/Text.h"
#include "framework/controls/ToggleWatcher.h"

namespace tesselko {

// Makes a toggle's label bold and a little larger when it is switched on.
class LabelToggleComponent : public ToggleWatcher {
public:
  Handle<Text> objNormalLable;

protected:
  void OnToggled(bool isOn) override {
    if (!objNormalLable) return;
    TextStyle style = objNormalLable->Style();
    style.bold = isOn;
    style.size = isOn ? SelectedSizeUnits : NormalSizeUnits;
    objNormalLable->SetStyle(style);
  }

private:
  static constexpr float SelectedSizeUnits = 18;
  static constexpr float NormalSizeUnits = 16;
};

}  // namespace tesselko
