#include "framework/controls/ButtonScaleEffect.h"

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioService.h"

namespace tesselko {

void ButtonScaleEffect::OnPointerDown(const PointerEvent&) {
  ScaleTo(pressedScale, easeIn);
}

void ButtonScaleEffect::OnPointerUp(const PointerEvent& event) {
  const bool wasDragged = enableDragThreshold && glm::distance(event.position, event.pressPosition) >= dragThreshold;
  if (!wasDragged) PlaySfx(soundName);
  ScaleTo(1, easeOut);
}

void ButtonScaleEffect::OnPointerExit(const PointerEvent&) {
  ScaleTo(1, easeOut);
}

// A node that is hidden under the finger never hears it lift, and would come back small.
void ButtonScaleEffect::OnDisable() {
  if (std::exchange(isShrunk, false) || tween.IsActive()) GetNode().SetLocalScale(restScale);
  tween.Kill();
}

void ButtonScaleEffect::ScaleTo(float factor, Ease ease) {
  if (!enableScale) return;
  isShrunk = factor != 1;
  tween.Kill();
  tween = TweenScale(GetNode(), restScale * factor, duration).SetEase(ease);
}

}  // namespace tesselko
