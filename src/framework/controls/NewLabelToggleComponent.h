#pragma once

#include "engine/ui/Text.h"
#include "framework/controls/ToggleWatcher.h"
#include "framework/util/ColorUtils.h"

namespace tesselko {

// Turns a toggle's label white when it is switched on and grey when it is switched off, each at its own size.
class NewLabelToggleComponent : public ToggleWatcher {
public:
  Handle<Text> objNormalLable;
  int normalSize = 40;
  int selectSize = 40;

protected:
  void OnToggled(bool isOn) override {
    if (!objNormalLable) return;
    TextStyle style = objNormalLable->Style();
    style.size = static_cast<float>(isOn ? selectSize : normalSize);
    objNormalLable->SetStyle(style);
    objNormalLable->SetColor(isOn ? Color::White() : ColorUtils::ParseHexColor("636363"));
  }
};

}  // namespace tesselko
