#pragma once

#include "engine/core/Rect.h"
#include "engine/gfx/Texture.h"

namespace engine {

// A text as one quad: white with its coverage as alpha, so that the vertex colour tints it.
struct TextImage {
  // Null when there is nothing to draw.
  TexturePtr texture;
  Rect uv;
  // In the box's units, from the box's bottom left. It spans a whole number of pixels, and is sharpest when its
  // corner is drawn on a pixel boundary.
  Rect bounds;
};

}  // namespace engine
