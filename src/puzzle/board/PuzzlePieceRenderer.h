#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "puzzle/board/PuzzlePieceMeshEffect.h"

namespace tesselko {

// Draws one piece: a quad of the picture, cut to shape by the piece's part of the mask atlas. Its node is the piece's
// cell; the quad reaches beyond that where there are tabs.
class PuzzlePieceRenderer : public Component {
public:
  // Percent by which the quad and its mask rectangle are enlarged, to leave room for the outline's soft edge.
  float padding = 1.0f;

  // `target` is the picture image, on a node below. With none, the image on the renderer's own node serves, and is
  // added when missing.
  explicit PuzzlePieceRenderer(RawImage* target = nullptr) : renderTarget(target) {}

  RawImage& RenderTarget() const { return *renderTarget; }
  Node& TargetRectTransform() const { return renderTarget->GetNode(); }
  PuzzlePieceMeshEffect& TargetMeshEffect() const { return *targetMeshEffect; }
  // As last given to ConfigureTexture, without the padding.
  const Rect& MaskRect() const { return maskRect; }

  virtual void SetMaterial(MaterialPtr material);
  void ConfigureTexture(TexturePtr puzzleTexture, const Rect& textureRect, const Rect& newMaskRect);
  // Shows another mask rectangle and leaves MaskRect() as it is.
  void ReConfigureTexture(const Rect& newMaskRect);
  // The box round the outline, in cells from the bottom left corner of the piece's own.
  void UpdatePivotPoint(Vec2 min, Vec2 max);
  void SetSize(float size) { GetNode().SetSize({size, size}); }
  // Takes the picture, mask rectangle and box of `source`, but neither its material nor its size.
  void CopyShapeFrom(const PuzzlePieceRenderer& source);

protected:
  void OnAdded() override;

private:
  Rect Padded(const Rect& rect) const;

  Handle<RawImage> renderTarget;
  Handle<PuzzlePieceMeshEffect> targetMeshEffect;
  Rect maskRect;
  Rect outlineBox;
};

}  // namespace tesselko
