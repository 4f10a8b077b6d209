#pragma once

#include "engine/ui/MeshModifier.h"

namespace engine {

// Tints the graphic from one colour at the top of its rectangle to another at the bottom.
class Gradient : public MeshModifier {
public:
  Gradient(Color top, Color bottom) : top(top), bottom(bottom) {}

  void ModifyMesh(std::vector<Vertex>& vertices) override {
    const Rect rect = GetNode().LocalRect();
    for (Vertex& vertex : vertices)
      vertex.color = Lerp(bottom, top, InverseLerp(rect.y, rect.YMax(), vertex.position.y));
  }

private:
  Color top;
  Color bottom;
};

}  // namespace engine
