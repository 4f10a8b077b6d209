#include "puzzle/board/PieceMasks.h"

#include <stdexcept>

#include "engine/gfx/Graphics.h"
#include "saves/Settings.h"

namespace tesselko {
namespace {

// Outline points under one box of a band. Fewer hug the outline more closely, at the price of more triangles.
constexpr std::size_t PointsPerBox = 8;

MaterialPtr Require(std::string_view shader) {
  MaterialPtr material = Material::Create(shader);
  if (!material) throw std::runtime_error("Pieces cannot be drawn without the shader " + std::string(shader));
  return material;
}

// Boxes that cover everything within `reach` of an outline. A filter changes nothing farther away than its radius, so
// it need only be drawn over these: a fraction of an atlas that has up to 45 million pixels.
Mesh BandAlongOutlines(const PuzzleMeshDataJob& job, float reach) {
  Mesh band;
  for (int index = 0; index < job.PieceCount(); ++index) {
    const std::vector<Vec2>& outline = job.GetOutline(index).positions;
    for (std::size_t first = 0; first < outline.size(); first += PointsPerBox) {
      Vec2 min = outline[first];
      Vec2 max = min;
      for (std::size_t i = first + 1; i <= std::min(first + PointsPerBox, outline.size()); ++i) {
        min = glm::min(min, outline[i % outline.size()]);
        max = glm::max(max, outline[i % outline.size()]);
      }
      min -= reach;
      max += reach;
      band.Append({{min, {min.x, max.y}, max, {max.x, min.y}}, {0, 1, 2, 0, 2, 3}}, job.GetCellOrigin(index));
    }
  }
  return band;
}

// Draws the textures of one tile.
class TilePainter {
public:
  TilePainter(const PuzzleMeshDataJob& job, const Rect& view, Vec2Int pixels)
      : job(job), view(view), cells(view.Size() / job.MaskCellSize()), mask(Texture::Create(pixels, PixelFormat::R8)) {}

  MaterialPtr Paint(const Mesh& outlines, float effectSize) {
    Fill(outlines);
    if (Settings::PuzzleSettings::BlurMaskSize > 0) Blur(Settings::PuzzleSettings::BlurMaskSize);

    MaterialPtr material = ReadingMask("Tesselko/Default", effectSize);
    material->SetTexture("_EffectTex", DrawEffectMap(effectSize));
    return material;
  }

private:
  void Fill(const Mesh& outlines) {
    const MaterialPtr white = Require("Unlit/Color");
    white->SetColor("_Color", Color::White());
    Graphics::Clear(mask, Color::Clear());
    Graphics::DrawMesh(mask, view, outlines, *white);
  }

  // There and back again, blurring both ways. The way back reads only what the way there has written.
  void Blur(float radius) {
    const MaterialPtr blur = Require("Tesselko/Blur");
    blur->SetFloat("_BlurX", radius / cells.x);
    blur->SetFloat("_BlurY", radius / cells.y);
    const float reach = radius * job.MaskCellSize() + PixelSize();
    const TexturePtr scratch = Texture::Create(mask->Size(), mask->Format());

    blur->SetTexture("_MainTex", mask);
    Graphics::DrawMesh(scratch, view, BandAlongOutlines(job, 2.5f * reach), *blur);
    blur->SetTexture("_MainTex", scratch);
    Graphics::DrawMesh(mask, view, BandAlongOutlines(job, 1.5f * reach), *blur);
  }

  TexturePtr DrawEffectMap(float effectSize) {
    TexturePtr effectMap = Texture::Create(glm::max(mask->Size() / 2, 1), PixelFormat::Rg8);
    Graphics::Blit(mask, effectMap, ReadingMask("Tesselko/Effect", effectSize).get());
    return effectMap;
  }

  MaterialPtr ReadingMask(std::string_view shader, float effectSize) const {
    MaterialPtr material = Require(shader);
    material->SetTexture("_MaskTex", mask);
    material->SetFloat("_EffectSize", effectSize / cells.x);
    return material;
  }

  // In mesh units.
  float PixelSize() const { return view.width / static_cast<float>(mask->Width()); }

  const PuzzleMeshDataJob& job;
  Rect view;
  Vec2 cells;
  TexturePtr mask;
};

}  // namespace

PieceMasks::PieceMasks(const PuzzleMeshDataJob& job, Vec2Int boardCells, const MaskQuality& quality, float effectSize)
    : maxPiecesPerTexture(quality.maxMaskTextureSize / quality.pixelResolution),
      maxTextures((boardCells + maxPiecesPerTexture - 1) / maxPiecesPerTexture) {
  const Mesh outlines = job.GetMesh();
  for (int y = 0; y < maxTextures.y; ++y) {
    for (int x = 0; x < maxTextures.x; ++x) {
      const Vec2Int first = Vec2Int(x, y) * maxPiecesPerTexture;
      const Vec2Int end = glm::min(first + maxPiecesPerTexture, boardCells);
      const Rect view = Rect::FromMinMax(Vec2(first) * job.MaskCellSize(), Vec2(end) * job.MaskCellSize());
      TilePainter painter(job, view, (end - first) * quality.pixelResolution);
      tiles.push_back({painter.Paint(outlines, effectSize),
                       Rect::FromMinMax(view.Min() / job.MeshSize(), view.Max() / job.MeshSize())});
    }
  }
}

PieceMasks::Cutout PieceMasks::CutoutOf(Vec2Int cell, const Rect& atlasRect) const {
  const Vec2Int place = cell / maxPiecesPerTexture;
  const Tile& tile = tiles.at(place.x + maxTextures.x * place.y);
  const Vec2 size = tile.area.Size();
  return {tile.material, Rect::FromMinSize((atlasRect.Min() - tile.area.Min()) / size, atlasRect.Size() / size)};
}

}  // namespace tesselko
