#include "puzzle/board/PieceMasks.h"

#include <stdexcept>

#include "engine/gfx/Graphics.h"
#include "puzzle/board/Region.h"
#include "saves/Settings.h"

namespace tesselko {
namespace {

// Outline points under one box of a band. Fewer hug the outline more closely, at the price of more triangles.
constexpr std::size_t PointsPerBox = 6;

MaterialPtr Require(std::string_view shader) {
  MaterialPtr material = Material::Create(shader);
  if (!material) throw std::runtime_error("Pieces cannot be drawn without the shader " + std::string(shader));
  return material;
}

// Boxes that cover everything within `reach` of an outline.
void AddBand(Mesh& band, const std::vector<Vec2>& outline, Vec2 origin, float reach) {
  for (std::size_t first = 0; first < outline.size(); first += PointsPerBox) {
    Vec2 min = outline[first];
    Vec2 max = min;
    for (std::size_t i = first + 1; i <= std::min(first + PointsPerBox, outline.size()); ++i) {
      min = glm::min(min, outline[i % outline.size()]);
      max = glm::max(max, outline[i % outline.size()]);
    }
    min += origin - reach;
    max += origin + reach;
    const auto box = static_cast<std::uint32_t>(band.positions.size());
    band.positions.insert(band.positions.end(), {min, {min.x, max.y}, max, {max.x, min.y}});
    band.indices.insert(band.indices.end(), {box, box + 1, box + 2, box, box + 2, box + 3});
  }
}

// Draws the textures of one tile. It may have 45 million pixels and be drawn by a software rasteriser, where even
// getting the memory for a second one takes longer than the blur itself.
class TilePainter {
public:
  TilePainter(const PuzzleMeshDataJob& job, int boardColumns, const Region& tile, int pixelResolution)
      : job(job),
        boardColumns(boardColumns),
        tile(tile),
        pixelResolution(pixelResolution),
        view(Rect::FromMinSize(Vec2(tile.firstCell) * job.MaskCellSize(), Vec2(tile.Cells()) * job.MaskCellSize())),
        mask(Texture::Create(tile.Cells() * pixelResolution, PixelFormat::R8)) {}

  // In mesh units.
  const Rect& View() const { return view; }

  MaterialPtr Paint(float effectSize) {
    DrawMask(Settings::PuzzleSettings::BlurMaskSize);
    MaterialPtr material = ReadingMask("Tesselko/Default", effectSize);
    material->SetTexture("_EffectTex", DrawEffectMap(effectSize));
    return material;
  }

private:
  // One row of pieces at a time is filled sharp into a strip and copied into the mask. A blur changes nothing far from
  // an outline, so it is drawn over that copy only in a band.
  void DrawMask(float blurInMaskCells) {
    const TexturePtr strip = Texture::Create({mask->Width(), pixelResolution}, mask->Format());
    const MaterialPtr white = Require("Unlit/Color");
    white->SetColor("_Color", Color::White());
    const MaterialPtr blur = Blurring(strip, blurInMaskCells);
    const float reach = (blurInMaskCells + 1.0f / static_cast<float>(pixelResolution)) * job.MaskCellSize();

    for (int row = tile.firstCell.y; row <= tile.lastCell.y; ++row) {
      Mesh outlines;
      Mesh band;
      for (int column = tile.firstCell.x; column <= tile.lastCell.x; ++column) {
        const int index = row * boardColumns + column;
        outlines.Append(job.GetOutline(index), job.GetCellOrigin(index));
        AddBand(band, job.GetOutline(index).positions, job.GetCellOrigin(index), reach);
      }

      const Rect stripView{view.x, static_cast<float>(row) * job.MaskCellSize(), view.width, job.MaskCellSize()};
      Graphics::Clear(strip, Color::Clear());
      Graphics::DrawMesh(strip, stripView, outlines, *white);
      mask->CopyFrom(*strip, {0, (row - tile.firstCell.y) * pixelResolution});
      if (blurInMaskCells > 0) Graphics::DrawMesh(mask, view, band, *blur, stripView);
    }
  }

  TexturePtr DrawEffectMap(float effectSize) const {
    TexturePtr effectMap = Texture::Create(glm::max(mask->Size() / 2, 1), PixelFormat::Rg8);
    Graphics::Blit(mask, effectMap, ReadingMask("Tesselko/Effect", effectSize).get());
    return effectMap;
  }

  MaterialPtr Blurring(const TexturePtr& source, float radiusInMaskCells) const {
    const Vec2 radius = radiusInMaskCells * static_cast<float>(pixelResolution) / Vec2(source->Size());
    MaterialPtr material = Require("Tesselko/Blur");
    material->SetTexture("_MainTex", source);
    material->SetFloat("_BlurX", radius.x);
    material->SetFloat("_BlurY", radius.y);
    return material;
  }

  MaterialPtr ReadingMask(std::string_view shader, float effectSize) const {
    MaterialPtr material = Require(shader);
    material->SetTexture("_MaskTex", mask);
    material->SetFloat("_EffectSize", effectSize / static_cast<float>(tile.Cells().x));
    return material;
  }

  const PuzzleMeshDataJob& job;
  int boardColumns;
  Region tile;
  int pixelResolution;
  Rect view;
  TexturePtr mask;
};

}  // namespace

PieceMasks::PieceMasks(const PuzzleMeshDataJob& job, Vec2Int boardCells, const MaskQuality& quality, float effectSize)
    : maxPiecesPerTexture(quality.maxMaskTextureSize / quality.pixelResolution),
      maxTextures((boardCells + maxPiecesPerTexture - 1) / maxPiecesPerTexture) {
  for (int y = 0; y < maxTextures.y; ++y) {
    for (int x = 0; x < maxTextures.x; ++x) {
      const Vec2Int first = Vec2Int(x, y) * maxPiecesPerTexture;
      const Region tile{first, glm::min(first + maxPiecesPerTexture, boardCells) - 1};
      TilePainter painter(job, boardCells.x, tile, quality.pixelResolution);
      const Rect& view = painter.View();
      tiles.push_back(
          {painter.Paint(effectSize), Rect::FromMinMax(view.Min() / job.MeshSize(), view.Max() / job.MeshSize())});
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
