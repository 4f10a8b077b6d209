/*
 * Draws a copy of a tray piece through a material that a mask can clip. InitializeFromPuzzlePiece
 * picks a source material, clones the shared maskable one, copies the source's properties into the
 * clone, and then takes over the shape and size of the piece. The maskable material is loaded once
 * and shared, so it is only ever cloned here.
 */
#include "screens/game/tools/SelectPuzzlePieceRenderer.h"

#include "engine/core/Global.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace tesselko {
namespace {

struct PreviewMaterialRecord {
  std::string shader = "Tesselko/DefaultMaskable";

  void Members(auto& member) { member("shader", shader); }
};

MaterialPtr LoadMaskableMaterial() {
  const auto text = Resources::Read(SelectPuzzlePieceRenderer::MaskablePreviewMaterialPath);
  // If no record can be read, the default record supplies the shader name.
  const auto record = Json::TryRead<PreviewMaterialRecord>(text.value_or(""), JsonMapping::Plain);
  return Material::Create(record.value_or(PreviewMaterialRecord{}).shader);
}

struct MaskableMaterial {
  MaterialPtr blank = LoadMaskableMaterial();
};

}  // namespace

SelectPuzzlePieceRenderer& SelectPuzzlePieceRenderer::Create(Node& parent) {
  Node& node = parent.AddChild("SelectPuzzlePieceRenderer");
  return node.Add<SelectPuzzlePieceRenderer>(node.AddChild("PieceImage").Stretch().Add<RawImage>());
}

void SelectPuzzlePieceRenderer::InitializeFromPuzzlePiece(const PuzzlePiece& source, float displaySize,
                                                          MaterialPtr materialOverride) {
  // The override comes first, then the piece's original material, and last whatever its image
  // draws with now.
  MaterialPtr look = materialOverride ? std::move(materialOverride) : source.GetOriginalMaterial();
  SetMaterial(CreateMaskablePreviewMaterial(look ? look : source.RenderTarget().GetMaterial()));
  CopyShapeFrom(source);
  SetSize(displaySize > 0 ? displaySize : source.GetNode().Size().x);
  SetRaycastEnabled(false);
}

void SelectPuzzlePieceRenderer::SetMaterial(MaterialPtr material) {
  originalSharedMaterial = material;
  // The base class must be named, or the method would call itself without end.
  PuzzlePieceRenderer::SetMaterial(std::move(material));
}

MaterialPtr SelectPuzzlePieceRenderer::CreateMaskablePreviewMaterial(const MaterialPtr& source) {
  if (!source) return nullptr;
  const MaterialPtr& maskable = GetMaskablePuzzlePieceShader();
  // The properties are written into a clone, so neither the shared blank nor the source piece
  // changes its look.
  MaterialPtr preview = (maskable ? maskable : source)->Clone();
  preview->CopyPropertiesFrom(*source);
  return preview;
}

const MaterialPtr& SelectPuzzlePieceRenderer::GetMaskablePuzzlePieceShader() {
  return Global<MaskableMaterial>().blank;
}

}  // namespace tesselko
