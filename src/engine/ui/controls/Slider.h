#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

// A value from 0 at the node's left edge to 1 at its right, set by a finger or, as a progress bar that is not
// interactable, by code alone.
class Slider : public Control, public DragListener {
public:
  Signal<float> onValueChanged;

  float Value() const { return value; }
  // Clamped to 0..1.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);

  // The slider moves this node's right anchor to the value.
  void SetFill(Node& node);

  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  void OnDrag(const PointerEvent& event) override { Follow(event); }

private:
  void Follow(const PointerEvent& event);

  float value = 0;
  Handle<Node> fill;
};

}  // namespace engine
