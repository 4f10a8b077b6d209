#pragma once

#include <optional>

#include "Tesselko.h"
#include "engine/core/Math.h"

namespace tesselko {

// Three fingers, or the middle mouse button, held for ten seconds and moved on the way: nothing a player does by
// accident.
class OverlayToggleGesture {
public:
  // Once a frame. True in the one frame in which a gesture is completed.
  bool Update(Seconds frameTime);

private:
  struct Hold {
    Vec2 startPosition;
    bool usingMouse = false;
    Seconds time = 0;
    bool movementReached = false;
    bool handled = false;
  };

  std::optional<Hold> hold;
};

}  // namespace tesselko
