/*
 * Draws a texture's uv rectangle as one shaped quad.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::BuildQuads(const Rect& rect, std::vector<Vertex>& vertices) const {
  Rect uv = uvRect;
  if (cropToFill && texture && !rect.IsEmpty() && !uv.IsEmpty()) {
    const Vec2 stretch = rect.Size() / (uv.Size() * Vec2{texture->Size()});
    // The more stretched axis keeps its full range: a square texture on 200x100 shows half its
    // height.
    uv = Rect::FromCenterSize(uv.Center(), uv.Size() * stretch / std::max(stretch.x, stretch.y));
  }
  AddShapedQuad(vertices, rect, uv);
}

}  // namespace engine
