#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

class Graphic;

// What a node inherits from those above it on its canvas.
struct CanvasState {
  float alpha = 1;
  // In world units.
  std::optional<Rect> clip;
  // Screen pixels to one unit of the root canvas.
  float pixelsPerUnit = 1;
  bool hasRaycaster = false;
  bool blocksRaycasts = true;
};

// A component that has a say in how its node, and those below, are drawn and hit. It counts only while enabled.
class CanvasElement : public Component {
public:
  CanvasElement() { MarkVisual(); }

  virtual void Apply(CanvasState& /*state*/) const {}
  virtual Graphic* AsGraphic() { return nullptr; }
};

}  // namespace engine
