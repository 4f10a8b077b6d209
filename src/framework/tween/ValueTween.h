/*
 * Passes each number that the tween applies on to the listeners of `onValue`, and keeps no copy of
 * it.
 */
#pragma once

#include "framework/tween/PropertyTween.h"

namespace tesselko {

// A number for whoever listens.
class ValueTween : public PropertyTween<float> {
public:
  explicit ValueTween(float from = 0, float to = 1) : PropertyTween(from, to) {}

  Signal<float> onValue;

private:
  void OnReset() override { Set(0); }
  void Apply(const float& number) override { onValue.Emit(number); }
};

}  // namespace tesselko
