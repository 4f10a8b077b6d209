/*
 * Builds a graphic's vertices on demand and reuses them until they are marked stale or its
 * rectangle changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/MeshModifier.h"

namespace engine {

std::span<const Vertex> Graphic::Quads(const CanvasState&) {
  const Rect rect = GetNode().LocalRect();
  if (!verticesAreStale && rect == builtFor) return vertices;
  verticesAreStale = false;
  builtFor = rect;

  vertices.clear();
  BuildQuads(rect, vertices);
  // Modifiers run in component order, each on the result of the one before.
  for (const auto& component : GetNode().Components()) {
    auto* modifier = dynamic_cast<MeshModifier*>(component.get());
    if (modifier && modifier->IsEnabled() && !vertices.empty()) modifier->ModifyMesh(vertices);
  }
  return vertices;
}

void Graphic::AddQuad(std::vector<Vertex>& vertices, const Rect& area, const Rect& uv) {
  // Four corners in order around the area, with texture coordinates at matching points.
  for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    vertices.push_back({.position = area.PointAt(corner), .uv0 = uv.PointAt(corner)});
  }
}

}  // namespace engine
