#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

// Base of what the player operates. It needs a graphic at or below its node to be hit, and has no look of its own.
class Control : public Component, public PressListener {
public:
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  // Also asks the canvas groups above.
  bool AcceptsInput() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
  }

private:
  bool interactable = true;
};

}  // namespace engine
