/*
 * Passes a piece's picture, mask and outline box on to a RawImage and its mesh effect. Mask and
 * quad are padded by the same factor, so they grow together.
 */
#include "puzzle/board/PuzzlePieceRenderer.h"

namespace tesselko {

void PuzzlePieceRenderer::OnAdded() {
  if (!renderTarget) renderTarget = GetNode().GetOrAdd<RawImage>();
  targetMeshEffect = TargetRectTransform().GetOrAdd<PuzzlePieceMeshEffect>();
}

void PuzzlePieceRenderer::SetMaterial(MaterialPtr material) {
  renderTarget->SetMaterial(std::move(material));
}

void PuzzlePieceRenderer::ConfigureTexture(TexturePtr puzzleTexture, const Rect& textureRect, const Rect& newMaskRect) {
  renderTarget->SetTexture(std::move(puzzleTexture));
  renderTarget->SetUvRect(textureRect);
  maskRect = newMaskRect;
  ReConfigureTexture(maskRect);
}

void PuzzlePieceRenderer::ReConfigureTexture(const Rect& newMaskRect) {
  targetMeshEffect->SetMaskRect(Padded(newMaskRect));
}

void PuzzlePieceRenderer::UpdatePivotPoint(Vec2 min, Vec2 max) {
  outlineBox = Rect::FromMinMax(min, max);
  // Anchors are fractions of the cell, so a box reaching to x = 1.25 extends a quarter cell to the
  // right at whatever size.
  const Rect anchors = Padded(outlineBox);
  TargetRectTransform().SetAnchors(anchors.Min(), anchors.Max()).SetOffsets({}, {});
}

void PuzzlePieceRenderer::CopyShapeFrom(const PuzzlePieceRenderer& source) {
  // Rectangle and box are stored unpadded, so the padding is not applied twice.
  ConfigureTexture(source.renderTarget->GetTexture(), source.renderTarget->UvRect(), source.maskRect);
  UpdatePivotPoint(source.outlineBox.Min(), source.outlineBox.Max());
}

Rect PuzzlePieceRenderer::Padded(const Rect& rect) const {
  // Grows about the centre: with padding 1, a width of 2 becomes 2.02.
  return Rect::FromCenterSize(rect.Center(), rect.Size() * (1.0f + padding * 0.01f));
}

}  // namespace tesselko
