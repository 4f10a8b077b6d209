#pragma once

#include <functional>

#include "Tesselko.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tesselko {

// One area of the region picker: its number, or a tick once it is finished.
class AreaBtn : public Component {
public:
  Handle<Button> areaBtn;
  Handle<Image> buttonImage;
  Handle<Node> numObj;
  Handle<Text> num;
  Handle<Node> finish;

  // `onClick` replaces the button's listeners, and is called with the index while `owner` lives.
  void Initialize(int areaIndex, const Trackable& owner, std::function<void(int)> onClick);
  void SetSelected(bool isSelected, Color normalColor, Color selectedColor) {
    buttonImage->SetColor(isSelected ? selectedColor : normalColor);
  }
  void SetCompleted(bool isCompleted);
};

}  // namespace tesselko
