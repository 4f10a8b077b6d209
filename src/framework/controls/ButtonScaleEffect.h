#pragma once

#include <string>

#include "Tesselko.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvent.h"

namespace tesselko {

// Shrinks its node under the finger and clicks when the finger lifts.
class ButtonScaleEffect : public Component, public PressListener {
public:
  bool enableScale = true;
  float pressedScale = 0.9f;
  Seconds duration = 0.1f;
  Ease easeIn = Ease::OutQuad;
  Ease easeOut = Ease::InQuad;
  // For what lies in a scroll view: no sound once the finger has moved `dragThreshold` pixels.
  bool enableDragThreshold = false;
  float dragThreshold = 5;
  std::string soundName = "click";

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

protected:
  void Start() override { restScale = GetNode().LocalScale(); }
  void OnDisable() override;

private:
  void ScaleTo(float factor, Ease ease);

  Vec2 restScale{1.0f};
  Tween tween;
  bool isShrunk = false;
};

}  // namespace tesselko
