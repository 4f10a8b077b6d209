#include "engine/ui/controls/Slider.h"

#include "engine/core/Screen.h"

namespace engine {

void Slider::SetValue(float newValue) {
  if (std::exchange(value, Clamp01(newValue)) == Clamp01(newValue)) return;
  Show();
  onValueChanged.Emit(value);
}

void Slider::SetFill(Node& node) {
  fill = node.Stretch();
  Show();
}

void Slider::Follow(const PointerEvent& event) {
  if (!AcceptsInput()) return;
  const Rect track = GetNode().LocalRect();
  SetValue(InverseLerp(track.x, track.XMax(), GetNode().ToLocal(Screen::ToWorld(event.position)).x));
}

void Slider::Show() {
  if (fill) fill->SetAnchors({0, 0}, {value, 1});
}

}  // namespace engine
