/*
 * Adds one quad, plain or carrying the measurements of a rounded box in uv1 and uv2.
 */
#include "engine/ui/ShapedGraphic.h"

namespace engine {
namespace {

// About a pixel in the smallest window.
constexpr float SmoothingMarginUnits = 2.0f;

}  // namespace

void ShapedGraphic::AddShapedQuad(std::vector<Vertex>& vertices, const Rect& box, const Rect& uv) const {
  if (box.IsEmpty()) return;
  if (cornerRadius <= 0 && edgeBlur <= 0 && outlineWidth <= 0) return AddQuad(vertices, box, uv);

  const Rect area = box.Shrunk(Insets::All(-(edgeBlur * 0.5f + SmoothingMarginUnits)));
  // The uv grows by the same ratio as the area, so the picture keeps its size within the box.
  AddQuad(vertices, area, Rect::FromCenterSize(uv.Center(), uv.Size() * area.Size() / box.Size()));

  const Vec2 halfSize = box.Size() * 0.5f;
  for (Vertex& vertex : std::span{vertices}.last(4)) {
    vertex.uv1 = {vertex.position - box.Center(), halfSize};
    // A FullyRound radius on a 100x40 box becomes 20.
    vertex.uv2 = {std::min({cornerRadius, halfSize.x, halfSize.y}), edgeBlur, outlineWidth, 0};
  }
}

}  // namespace engine
