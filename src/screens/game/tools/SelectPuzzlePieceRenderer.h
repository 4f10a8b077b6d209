#pragma once

#include "puzzle/board/PuzzlePiece.h"

namespace tesselko {

// The picture of a tray piece on the select-pieces sheet. It takes no touches, and draws through a material of its own
// that the sheet's mask can clip.
class SelectPuzzlePieceRenderer : public PuzzlePieceRenderer {
public:
  static constexpr std::string_view MaskablePreviewMaterialPath = "SelectPuzzleMaskablePreview";

  // A blank one, as the last child of `parent`.
  static SelectPuzzlePieceRenderer& Create(Node& parent);

  explicit SelectPuzzlePieceRenderer(RawImage& target) : PuzzlePieceRenderer(&target) {}

  // A `displaySize` of 0 or less is the piece's own. Without a `materialOverride` it has the piece's look.
  void InitializeFromPuzzlePiece(const PuzzlePiece& source, float displaySize, MaterialPtr materialOverride = nullptr);

  void SetMaterial(MaterialPtr material) override;
  // The material last given to SetMaterial.
  const MaterialPtr& GetOriginalMaterial() const { return originalSharedMaterial; }
  void SetRaycastEnabled(bool value) { RenderTarget().SetRaycastTarget(value); }

  // A copy of `source` with the maskable shader, or with its own when that is missing. Null for null.
  static MaterialPtr CreateMaskablePreviewMaterial(const MaterialPtr& source);
  // As a blank material, looked up once. Null when it is missing.
  static const MaterialPtr& GetMaskablePuzzlePieceShader();

private:
  MaterialPtr originalSharedMaterial;
};

}  // namespace tesselko
