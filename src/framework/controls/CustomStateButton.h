#pragma once

#include "Tesselko.h"
#include "engine/ui/Image.h"

namespace tesselko {

// The two looks of a tool button that stays on. Both images are on nodes below it, and are set before it wakes.
class CustomStateButton : public Component {
public:
  Handle<Image> imgBg;
  Handle<Image> imgSelectedBg;
  Sprite imgWhiteThemeSelected;
  Sprite imgBlackThemeSelected;
  bool isStartSelected = false;
  // Whether the selected image replaces the normal one or lies over it.
  bool isNeedHideBg = false;

  bool IsSelected() const { return imgSelectedBg->GetNode().IsActiveSelf(); }
  void SetState(bool isSelected) {
    imgBg->GetNode().SetActive(!(isSelected && isNeedHideBg));
    imgSelectedBg->GetNode().SetActive(isSelected);
  }
  void SetTheme(bool isBlackTheme) {
    imgSelectedBg->SetSprite(isBlackTheme ? imgBlackThemeSelected : imgWhiteThemeSelected);
  }

protected:
  void Awake() override { SetState(isStartSelected); }
};

}  // namespace tesselko
