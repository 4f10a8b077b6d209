/*
 * Turns a pointer's place along the track into a value, and the value into the fill's right
 * anchor.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/core/Screen.h"

namespace engine {

void Slider::SetValue(float newValue) {
  const float previous = value;
  SetValueWithoutNotify(newValue);
  if (value != previous) onValueChanged.Emit(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  value = Clamp01(newValue);
  if (fill) fill->SetAnchors({0, 0}, {value, 1});
}

void Slider::SetFill(Node& node) {
  fill = node.Stretch();
  // Applies the present value to the new fill at once.
  SetValueWithoutNotify(value);
}

void Slider::Follow(const PointerEvent& event) {
  if (!AcceptsInput()) return;
  const Rect track = GetNode().LocalRect();
  // Past either end the value stays at 0 or 1.
  SetValue(InverseLerp(track.x, track.XMax(), GetNode().ToLocal(Screen::ToWorld(event.position)).x));
}

}  // namespace engine
