#pragma once

#include "engine/ui/MeshModifier.h"

namespace engine {

// Draws its graphic a second time, tinted and shifted, underneath. A transparent shadow costs nothing.
class Shadow : public MeshModifier {
public:
  Color EffectColor() const { return color; }
  void SetEffectColor(Color value) {
    if (std::exchange(color, value) != value) SetVerticesDirty();
  }
  // In the node's units.
  Vec2 EffectDistance() const { return distance; }
  void SetEffectDistance(Vec2 value) {
    if (std::exchange(distance, value) != value) SetVerticesDirty();
  }

  void ModifyMesh(std::vector<Vertex>& vertices) override {
    if (color.a <= 0) return;
    std::vector<Vertex> shadow = vertices;
    for (Vertex& vertex : shadow) {
      vertex.position += distance;
      vertex.color = color;
    }
    vertices.insert(vertices.begin(), shadow.begin(), shadow.end());
  }

private:
  Color color = Color::Clear();
  Vec2 distance;
};

}  // namespace engine
