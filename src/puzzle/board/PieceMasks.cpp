#include "puzzle/board/PieceMasks.h"

#include <stdexcept>

#include "engine/core/Global.h"
#include "engine/gfx/Graphics.h"
#include "puzzle/board/Region.h"
#include "saves/Settings.h"

namespace tesselko {
namespace {

// Outline points under one box of a band. Fewer hug the outline more closely, at the price of more triangles, and
// of more pixels drawn twice where boxes meet: the effect map's wide band wants longer boxes than the blur's.
constexpr std::size_t PointsPerBlurBox = 6;
constexpr std::size_t PointsPerEffectBox = 12;
// Rows of mask cells drawn sharp at a time. Each strip costs the software rasteriser a wait for all its threads.
constexpr int RowsPerStrip = 4;
// How far from a pixel, in mask texels, the blur may read, past its radius: its taps are filtered.
constexpr float BlurMarginTexels = 2;
// How far from a pixel the effect shader may read, as a share of its radius, and past that in mask texels: its taps
// fall on whole texels near the pixel, and the blur has spread the outline.
constexpr float EffectTapReach = 0.9f;
constexpr float EffectMarginTexels = 5;

// Textures made for a puzzle before its set-up, see PieceMasks::Prepare.
struct PreparedTextures {
  std::vector<TexturePtr> textures;
};

// A prepared texture when one fits, else a new one. Its contents are undefined either way.
TexturePtr Take(Vec2Int size, PixelFormat format) {
  auto& prepared = Global<PreparedTextures>().textures;
  const auto fits = std::ranges::find_if(
      prepared, [&](const TexturePtr& texture) { return texture->Size() == size && texture->Format() == format; });
  if (fits == prepared.end()) return Texture::Create(size, format);
  TexturePtr texture = std::move(*fits);
  prepared.erase(fits);
  return texture;
}

struct TileSizes {
  Vec2Int mask;
  // A few rows of mask cells.
  Vec2Int strip;
  Vec2Int effectMap;

  TileSizes(const Region& tile, int pixelResolution)
      : mask(tile.Cells() * pixelResolution),
        strip(mask.x, std::min(tile.Cells().y, RowsPerStrip) * pixelResolution),
        effectMap(glm::max(mask / 2, 1)) {}
};

// Row by row, each no larger than the device allows.
template <class Visit>
void ForEachTile(Vec2Int boardCells, Vec2Int maxPiecesPerTexture, Visit visit) {
  const Vec2Int maxTextures = (boardCells + maxPiecesPerTexture - 1) / maxPiecesPerTexture;
  for (int y = 0; y < maxTextures.y; ++y) {
    for (int x = 0; x < maxTextures.x; ++x) {
      const Vec2Int first = Vec2Int(x, y) * maxPiecesPerTexture;
      visit(Region{first, glm::min(first + maxPiecesPerTexture, boardCells) - 1});
    }
  }
}

MaterialPtr Require(std::string_view shader) {
  MaterialPtr material = Material::Create(shader);
  if (!material) throw std::runtime_error("Pieces cannot be drawn without the shader " + std::string(shader));
  return material;
}

// Boxes that cover everything within `reach` of an outline, each turned to lie along its stretch of the outline, which
// leaves far fewer pixels to shade than upright ones where the outline runs aslant.
void AddBand(Mesh& band, const std::vector<Vec2>& outline, Vec2 origin, float reach, std::size_t pointsPerBox) {
  const std::size_t count = outline.size();
  for (std::size_t first = 0; first < count; first += pointsPerBox) {
    const std::size_t last = std::min(first + pointsPerBox, count);
    const Vec2 start = outline[first];
    const Vec2 chord = outline[last % count] - start;
    const Vec2 along = glm::length(chord) > 0 ? glm::normalize(chord) : Vec2{1, 0};
    const Vec2 across{-along.y, along.x};
    // Along and across, from the start.
    Vec2 min{0};
    Vec2 max{0};
    for (std::size_t i = first + 1; i <= last; ++i) {
      const Vec2 offset = outline[i % count] - start;
      const Vec2 turned{glm::dot(offset, along), glm::dot(offset, across)};
      min = glm::min(min, turned);
      max = glm::max(max, turned);
    }
    min -= reach;
    max += reach;
    const auto corner = [&](float x, float y) { return origin + start + along * x + across * y; };
    const auto box = static_cast<std::uint32_t>(band.positions.size());
    band.positions.insert(band.positions.end(),
                          {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)});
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
        sizes(tile, pixelResolution),
        mask(Take(sizes.mask, PixelFormat::R8)) {}

  // In mesh units.
  const Rect& View() const { return view; }

  MaterialPtr Paint(float effectSize) {
    const float blurInMaskCells = Settings::PuzzleSettings::BlurMaskSize;
    DrawMask(blurInMaskCells, effectSize);
    MaterialPtr material = ReadingMask("Tesselko/Default", effectSize);
    material->SetTexture("_EffectTex", DrawEffectMap(effectSize));
    return material;
  }

private:
  // A few rows of pieces at a time are filled sharp into a strip and copied into the mask. A blur changes nothing far
  // from an outline, so it is drawn over that copy only in a band. Also gathers the band of the effect map, whose taps
  // reach `effectSize` mask cells.
  void DrawMask(float blurInMaskCells, float effectSize) {
    const TexturePtr strip = Take(sizes.strip, mask->Format());
    const MaterialPtr white = Require("Unlit/Color");
    white->SetColor("_Color", Color::White());
    const MaterialPtr blur = Blurring(strip, blurInMaskCells);
    const float texel = 1.0f / static_cast<float>(pixelResolution);
    const float reach = (blurInMaskCells + BlurMarginTexels * texel) * job.MaskCellSize();
    const float effectReach =
        (std::max(blurInMaskCells, 0.0f) + EffectTapReach * effectSize + EffectMarginTexels * texel) *
        job.MaskCellSize();

    const int rowsPerStrip = sizes.strip.y / pixelResolution;
    for (int firstRow = tile.firstCell.y; firstRow <= tile.lastCell.y; firstRow += rowsPerStrip) {
      const int rows = std::min(rowsPerStrip, tile.lastCell.y + 1 - firstRow);
      Mesh outlines;
      Mesh band;
      for (int row = firstRow; row < firstRow + rows; ++row) {
        for (int column = tile.firstCell.x; column <= tile.lastCell.x; ++column) {
          const int index = row * boardColumns + column;
          const Mesh& outline = job.GetOutline(index);
          outlines.Append(outline, job.GetCellOrigin(index));
          AddBand(band, outline.positions, job.GetCellOrigin(index), reach, PointsPerBlurBox);
          AddBand(effectBand, outline.positions, job.GetCellOrigin(index), effectReach, PointsPerEffectBox);
        }
      }

      const float cell = job.MaskCellSize();
      const Rect stripView{view.x, static_cast<float>(firstRow) * cell, view.width,
                           static_cast<float>(rowsPerStrip) * cell};
      Graphics::Clear(strip, Color::Clear());
      Graphics::DrawMesh(strip, stripView, outlines, *white);
      mask->CopyFrom(*strip, {0, (firstRow - tile.firstCell.y) * pixelResolution},
                     {strip->Width(), rows * pixelResolution});
      if (blurInMaskCells > 0) Graphics::DrawMesh(mask, view, band, *blur, stripView);
    }
  }

  // Away from the outlines every tap of the effect shader reads the same, so one tap gives its answer there. Only the
  // band about the outlines needs them all, and they cost the software rasteriser more than all the rest.
  TexturePtr DrawEffectMap(float effectSize) const {
    TexturePtr effectMap = Take(sizes.effectMap, PixelFormat::Rg8);
    Graphics::Blit(mask, effectMap, ReadingMask("Tesselko/EffectFlat", effectSize).get());
    Graphics::DrawMesh(effectMap, view, effectBand, *ReadingMask("Tesselko/Effect", effectSize), view);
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
  TileSizes sizes;
  TexturePtr mask;
  Mesh effectBand;
};

}  // namespace

PieceMasks::PieceMasks(const PuzzleMeshDataJob& job, Vec2Int boardCells, const MaskQuality& quality, float effectSize)
    : maxPiecesPerTexture(quality.maxMaskTextureSize / quality.pixelResolution),
      maxTextures((boardCells + maxPiecesPerTexture - 1) / maxPiecesPerTexture) {
  ForEachTile(boardCells, maxPiecesPerTexture, [&](const Region& tile) {
    TilePainter painter(job, boardCells.x, tile, quality.pixelResolution);
    const Rect& view = painter.View();
    tiles.push_back(
        {painter.Paint(effectSize), Rect::FromMinMax(view.Min() / job.MeshSize(), view.Max() / job.MeshSize())});
  });
}

void PieceMasks::Prepare(Vec2Int boardCells, const MaskQuality& quality) {
  ReleasePrepared();
  auto& prepared = Global<PreparedTextures>().textures;
  ForEachTile(boardCells, quality.maxMaskTextureSize / quality.pixelResolution, [&](const Region& tile) {
    const TileSizes sizes(tile, quality.pixelResolution);
    for (auto [size, format] : {std::pair{sizes.mask, PixelFormat::R8},
                                {sizes.strip, PixelFormat::R8},
                                {sizes.effectMap, PixelFormat::Rg8}}) {
      if (TexturePtr texture = Texture::Create(size, format)) prepared.push_back(std::move(texture));
    }
  });
}

void PieceMasks::ReleasePrepared() {
  Global<PreparedTextures>().textures.clear();
}

PieceMasks::Cutout PieceMasks::CutoutOf(Vec2Int cell, const Rect& atlasRect) const {
  const Vec2Int place = cell / maxPiecesPerTexture;
  const Tile& tile = tiles.at(place.x + maxTextures.x * place.y);
  const Vec2 size = tile.area.Size();
  return {tile.material, Rect::FromMinSize((atlasRect.Min() - tile.area.Min()) / size, atlasRect.Size() / size)};
}

}  // namespace tesselko
