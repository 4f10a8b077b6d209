/*
 * Draws the chosen region's pieces as one flat shape into a texture and shows that in a layer of
 * its own. The outlines must be cached first, because Show returns early without them. Show makes
 * the layer once and reuses it, builds a mesh from the outlines of the region's cells and renders
 * it into a new texture. Clearing drops the texture and hides the image but keeps the layer.
 */
#include "puzzle/board/RegionBackground.h"

#include <algorithm>

#include "engine/gfx/Graphics.h"
#include "engine/scene/Node.h"

namespace tesselko {
namespace {

constexpr int SmallestTexturePixels = 128;

}  // namespace

void RegionBackground::CacheRegionPreviewMeshData(const PuzzleMeshDataJob& job, Vec2Int cells) {
  boardCells = cells;
  outlines.clear();
  // The place in this list must be row * columns + column, as CreateRegionBackgroundMesh looks the
  // outlines up that way.
  for (int index = 0; index < job.PieceCount(); ++index) outlines.push_back(job.GetOutline(index));
}

void RegionBackground::Show(const Region& region, const Look& look, Node& frame) {
  if (outlines.empty()) return;
  EnsureRegionBackgroundLayer(*frame.Parent());
  image->GetNode().Parent()->SetSiblingIndex(frame.SiblingIndex() + 1);
  image->SetTexture(Draw(region, look));
  image->GetNode().SetActive(true);
}

void RegionBackground::ClearRegionBackgroundPreview() {
  if (!image) return;
  image->SetTexture(nullptr);
  image->GetNode().SetActive(false);
}

void RegionBackground::EnsureRegionBackgroundLayer(Node& board) {
  if (image) return;
  Node& layer = board.AddChild("RegionBackgroundLayer").Stretch();
  image = layer.AddChild("RegionBackgroundImage").Stretch().Add<RawImage>();
  image->SetRaycastTarget(false);
}

Mesh RegionBackground::CreateRegionBackgroundMesh(const Region& region) const {
  Mesh mesh;
  for (int y = region.firstCell.y; y <= region.lastCell.y; ++y) {
    for (int x = region.firstCell.x; x <= region.lastCell.x; ++x) {
      mesh.Append(outlines[y * boardCells.x + x], Vec2(x, y));
    }
  }
  return mesh;
}

TexturePtr RegionBackground::Draw(const Region& region, const Look& look) const {
  const Rect board = Rect::FromMinSize({}, boardCells);
  const int width = std::max(look.textureWidth, SmallestTexturePixels);
  // A width of 512 on a board of 8 by 6 cells gives a height of 384; a width of 100 is raised to
  // 128, and its height of 96 to 128 as well.
  const Vec2Int size{
      width, std::max(RoundToInt(static_cast<float>(width) * board.height / board.width), SmallestTexturePixels)};

  // Drawn at twice the size and filtered down, which averages four samples.
  const TexturePtr samples = Texture::Create(look.antiAliasing > 1 ? size * 2 : size);
  const MaterialPtr material = Material::Create("Unlit/Color");
  material->SetColor("_Color", look.color.WithAlpha(1));
  Graphics::Clear(samples, Color::Clear());
  Graphics::DrawMesh(samples, board, CreateRegionBackgroundMesh(region), *material);

  TexturePtr silhouette = Texture::Create(size);
  Graphics::Blit(samples, silhouette);
  return silhouette;
}

}  // namespace tesselko
