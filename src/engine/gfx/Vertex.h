#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Shaders see these as aPosition, aColor, aUv0, aUv1 and aUv2.
struct Vertex {
  Vec2 position;
  Color color = Color::White();
  // Into the main texture.
  Vec2 uv0;
  // Free for a material's own use. The default material reads a rounded box from them and draws only what lies
  // inside it, with a smooth edge at any scale:
  //   uv1 = (offset from the box's centre x, y, half its width, half its height); a half width of 0 means no box
  //   uv2 = (corner radius, width of the blur across its edge, outline width or 0 to fill it, unused)
  Vec4 uv1;
  Vec4 uv2;
};

}  // namespace engine
