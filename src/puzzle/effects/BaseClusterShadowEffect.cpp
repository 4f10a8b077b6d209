/*
 * Builds a cluster's silhouette by redrawing it for each piece that is added: the earlier texture
 * and the new piece's mask go through one material into a fresh texture, which then replaces the
 * old one. A null `renderTexture` means that no piece has been added yet. AssignedCluster and
 * PuzzleView must be set before the first piece, since the node's pivot and size come from them.
 */
#include "puzzle/effects/BaseClusterShadowEffect.h"

#include "engine/gfx/Graphics.h"
#include "saves/Settings.h"

namespace tesselko {
namespace {

Vec4 AsVector(const Rect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

void BaseClusterShadowEffect::Awake() {
  rawImage = GetNode().GetOrAdd<RawImage>();
  rawImage->SetRaycastTarget(false);
  textureRewriteMaterial = Material::Create("Tesselko/ClusterShadow");
}

void BaseClusterShadowEffect::AddShadowForPuzzlePiece(const PuzzlePiece& piece) {
  const Node& picture = piece.TargetRectTransform();
  const Vec2 cell = piece.Location();
  const Rect pieceRect = Rect::FromMinMax(cell + picture.AnchorMin(), cell + picture.AnchorMax());
  // For the first piece both rects are its own. After that the covered area grows only if the
  // piece's centre lies outside it.
  const Rect before = renderTexture ? currentTextureRect : pieceRect;
  currentTextureRect = before.Contains(pieceRect.Center()) ? before : before.Union(pieceRect);

  const Vec2 pixels =
      currentTextureRect.Size() * static_cast<float>(Settings::PuzzleSettings::PuzzlePiecePixelResolution());
  TexturePtr grown = Texture::Create({RoundToInt(pixels.x), RoundToInt(pixels.y)}, PixelFormat::Alpha8);
  // Without a texture the shadow gathered so far is dropped, and the next piece starts a new one.
  if (!grown) return Clear();

  Material& material = *textureRewriteMaterial;
  const TexturePtr mask = piece.GetOriginalMaterial()->GetTexture("_MaskTex");
  material.SetTexture("_MaskTex", mask);
  material.SetVector("_MaskRect", AsVector(piece.TargetMeshEffect().MaskRect()));
  material.SetVector("_PieceRect", AsVector(pieceRect));
  material.SetVector("_EarlierRect", AsVector(before));
  material.SetFloat("_EarlierAmount", renderTexture ? 1.0f : 0.0f);
  material.SetVector("_TargetRect", AsVector(currentTextureRect));
  Graphics::Blit(renderTexture ? renderTexture : mask, grown, &material);
  renderTexture = std::move(grown);

  rawImage->SetTexture(renderTexture);
  const Vec2 corner(AssignedCluster->Left()->IndexX(), AssignedCluster->Bottom()->IndexY());
  // The corner as a share of the texture: corner (2, 3) in a rect that starts at (1.75, 2.75) and
  // measures 1.5 by 1.5 gives a pivot of about (0.17, 0.17).
  GetNode().SetPivot((corner - currentTextureRect.Min()) / currentTextureRect.Size());
  GetNode().SetSize(currentTextureRect.Size() * PuzzleView->PuzzlePieceRectSize());
}

void BaseClusterShadowEffect::Clear() {
  renderTexture = nullptr;
  currentTextureRect = {};
  if (rawImage) rawImage->SetTexture(nullptr);
}

}  // namespace tesselko
