#pragma once

#include <optional>

#include "Tesselko.h"
#include "engine/ui/MeshModifier.h"

namespace tesselko {

// Gives a picture quad what the piece shader needs besides the picture: where its mask is, and a colour multiplier.
// As these travel with the vertices, all pieces share one material and are drawn together.
class PuzzlePieceMeshEffect : public MeshModifier {
public:
  // In the uv of the mask texture. Empty until one is set.
  Rect MaskRect() const { return maskRect.value_or(Rect{}); }
  void SetMaskRect(const Rect& value);
  void SetColorIntensity(float value);

  void ModifyMesh(std::vector<Vertex>& vertices) override;

private:
  std::optional<Rect> maskRect;
  Vec4 colorMultiplier{1.0f};
};

}  // namespace tesselko
