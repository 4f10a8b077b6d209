#pragma once

#include "engine/ui/CanvasElement.h"

namespace engine {

// Added after a Canvas, lets pointers hit its graphics for as long as it is enabled.
class Raycaster : public CanvasElement {
public:
  void Apply(CanvasState& state) const override { state.hasRaycaster = true; }
};

}  // namespace engine
