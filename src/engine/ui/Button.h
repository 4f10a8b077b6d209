/*
 * Raises a signal for a click, provided the control accepts input at that moment.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
public:
  Signal<> onClick;

  void OnPointerClick(const PointerEvent&) override {
    if (AcceptsInput()) onClick.Emit();
  }
};

}  // namespace engine
