/*
 * Sorts drawings onto texture pages and records in an index where each one went. Add writes a page
 * at once for a drawing that needs its own, and otherwise keeps the decoded bitmap. Finish then
 * packs the kept bitmaps onto shared pages and writes the index last. Until then the entries of
 * small art have neither page nor uv set, so Finish must follow the last Add.
 */
#include "atlas_builder/AtlasBuilder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/ShelfPacker.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace tesselko::art {
namespace {

using namespace engine;

constexpr int PageSidePixels = 2048;
// One pixel of the fourth mipmap. Cells that start on this grid and have this margin do not mix down to that level.
constexpr int MarginPixels = 8;

// Rounds the art up to the grid and adds a margin on both sides: 50 pixels become 56, and with the
// margins 72.
Vec2Int CellSize(const Bitmap& bitmap) {
  return (bitmap.size + MarginPixels - 1) / MarginPixels * MarginPixels + 2 * MarginPixels;
}

// The margin repeats the art's edge, so art that fills its rectangle keeps a solid rim when it is filtered.
void FillCell(Bitmap& page, Vec2Int corner, const Bitmap& bitmap) {
  const Vec2Int cell = CellSize(bitmap);
  for (int y = 0; y < cell.y; ++y) {
    for (int x = 0; x < cell.x; ++x) {
      // Clamping maps the margin, and the slack from rounding up, to the nearest edge pixel of the
      // art.
      const Vec2Int source = glm::clamp(Vec2Int{x, y} - MarginPixels, Vec2Int{}, bitmap.size - 1);
      std::memcpy(page.Row(corner.y + y) + (corner.x + x) * Bitmap::BytesPerPixel,
                  bitmap.Row(source.y) + source.x * Bitmap::BytesPerPixel, Bitmap::BytesPerPixel);
    }
  }
}

// The vertical axis is flipped, as corner counts rows from the top and uv from the bottom. Art 50
// high at row 0 of a page 2048 high starts at 2048 - 0 - 8 - 50 = 1990.
Rect UvOfCell(const Bitmap& page, Vec2Int corner, const Bitmap& bitmap) {
  const Vec2 bottomLeft{corner.x + MarginPixels, page.size.y - corner.y - MarginPixels - bitmap.size.y};
  return Rect::FromMinSize(bottomLeft / Vec2{page.size}, Vec2{bitmap.size} / Vec2{page.size});
}

}  // namespace

AtlasBuilder::AtlasBuilder(std::filesystem::path outputFolder) : outputFolder(std::move(outputFolder)) {}

void AtlasBuilder::Add(const std::string& name, const Drawing& drawing, const std::string& png) {
  AtlasIndex::Entry& entry = index.sprites[name] = {.size = drawing.size, .border = drawing.border};
  if (drawing.NeedsOwnTexture()) {
    entry.page = WritePage(png, {.repeats = drawing.repeats});
    return;
  }
  auto decoded = ImageCodec::Decode(png);
  if (!decoded) throw std::runtime_error(decoded.error);
  smallArt.push_back({name, std::move(decoded.bitmap)});
}

void AtlasBuilder::Finish() {
  std::ranges::sort(smallArt, std::greater{}, [](const SmallArt& art) { return art.bitmap.size.y; });
  while (!smallArt.empty()) smallArt = WriteSharedPage(std::move(smallArt));
  Write(AtlasIndex::FileName, Json::Write(index, JsonMapping::Disk));
}

std::vector<AtlasBuilder::SmallArt> AtlasBuilder::WriteSharedPage(std::vector<SmallArt> candidates) {
  ShelfPacker packer{Vec2Int{PageSidePixels}};
  std::vector<std::pair<Vec2Int, SmallArt>> placed;
  std::vector<SmallArt> leftOver;
  for (SmallArt& art : candidates) {
    if (const auto corner = packer.Add(CellSize(art.bitmap))) {
      placed.emplace_back(*corner, std::move(art));
    } else {
      leftOver.push_back(std::move(art));
    }
  }

  // The size is known once packing is over, and uv are fractions of it, so they are worked out
  // after this.
  Bitmap page = Bitmap::Filled(packer.Extent());
  for (const auto& [corner, art] : placed) FillCell(page, corner, art.bitmap);
  const int pageNumber = WritePage(ImageCodec::EncodePng(page), {.shared = true});
  for (const auto& [corner, art] : placed) {
    AtlasIndex::Entry& entry = index.sprites.at(art.name);
    entry.page = pageNumber;
    entry.uv = UvOfCell(page, corner, art.bitmap);
  }
  return leftOver;
}

int AtlasBuilder::WritePage(const std::string& png, AtlasIndex::Page page) {
  // The number is the page's place in index.pages, so it is taken before the page is appended.
  const int number = static_cast<int>(index.pages.size());
  page.file = fmt::format("page{}.png", number);
  Write(page.file, png);
  index.pages.push_back(std::move(page));
  return number;
}

void AtlasBuilder::Write(const std::string& fileName, const std::string& content) const {
  if (const auto written = Files::Write(outputFolder / fileName, content); !written) {
    throw std::runtime_error(written.error);
  }
}

}  // namespace tesselko::art
