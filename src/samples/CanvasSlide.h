#pragma once

#include "framework/tween/PositionTween.h"

namespace tesselko {

// On the sliding content of a canvas that is switched with SetActive alone: keeps the place it slides away to at so
// many widths from the middle, whatever the size of the window.
class CanvasSlide : public Component {
public:
  explicit CanvasSlide(float widths) : widths(widths) {}

protected:
  void OnEnable() override { OnRectChanged(); }
  void OnRectChanged() override { GetNode().Get<PositionTween>()->from = {widths * GetNode().Size().x, 0}; }

private:
  float widths;
};

}  // namespace tesselko
