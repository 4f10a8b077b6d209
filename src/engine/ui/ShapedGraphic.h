#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A graphic that the default material can cut to a rounded box: cards, pills, discs, rings, soft shadows and
// round-cornered pictures need no art and are smooth at any size.
class ShapedGraphic : public Graphic {
public:
  // The largest radius there is: a pill, or a disc when the rectangle is square.
  static constexpr float FullyRound = 1e6f;

  void SetCornerRadius(float units) { Change(cornerRadius, units); }
  // Fades the edge over this width, half of it outside the rectangle.
  void SetEdgeBlur(float units) { Change(edgeBlur, units); }
  // Above 0, only a band this wide inside the edge is drawn.
  void SetOutlineWidth(float units) { Change(outlineWidth, units); }

protected:
  // One quad that shows `uv` over `box`, with the room around it that a smooth edge needs.
  void AddShapedQuad(std::vector<Vertex>& vertices, const Rect& box, const Rect& uv) const;

private:
  float cornerRadius = 0;
  float edgeBlur = 0;
  float outlineWidth = 0;
};

}  // namespace engine
