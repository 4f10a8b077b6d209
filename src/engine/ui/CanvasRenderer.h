#pragma once

#include <vector>

#include "engine/gfx/Batcher.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws every canvas.
class CanvasRenderer {
public:
  // A null target is the window.
  void Draw(const TexturePtr& target);

private:
  void Draw(Graphic& graphic, const CanvasState& state);

  Batcher batcher;
  std::vector<Vertex> worldVertices;
};

}  // namespace engine
