/*
 * Writes the mask rectangle and colour multiplier into two extra uv channels of a picture's
 * vertices.
 */
#include "puzzle/board/PuzzlePieceMeshEffect.h"

#include "engine/core/Affine.h"

namespace tesselko {

void PuzzlePieceMeshEffect::SetMaskRect(const Rect& value) {
  maskRect = value;
  SetVerticesDirty();
}

void PuzzlePieceMeshEffect::SetColorIntensity(float value) {
  colorMultiplier = Vec4(value);
  SetVerticesDirty();
}

void PuzzlePieceMeshEffect::ModifyMesh(std::vector<Vertex>& vertices) {
  if (!maskRect) return;
  // Corner i goes to vertex i, so the mesh needs its vertices in the same corner order.
  const auto rectPoints = Affine{}.MapCorners(*maskRect);
  for (std::size_t i = 0; i < rectPoints.size(); ++i) {
    vertices[i].uv1 = Vec4(rectPoints[i], 0.0f, 0.0f);
    vertices[i].uv2 = colorMultiplier;
  }
}

}  // namespace tesselko
