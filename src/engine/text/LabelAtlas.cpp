/*
 * Packs label bitmaps into a few large textures. Add offers the bitmap to the open pages, oldest
 * first, and opens another page when none has room. Each page keeps weak references to its images,
 * so it can tell them when it goes without keeping them alive.
 */
#include "engine/text/LabelAtlas.h"

#include "engine/gfx/Graphics.h"

namespace engine {
namespace {

constexpr int PageWidthPixels = 2048;
constexpr int PageHeightPixels = 1024;
constexpr std::size_t MaxPages = 4;

}  // namespace

std::shared_ptr<TextImage> LabelAtlas::Add(const Bitmap& coverage) {
  for (Page& page : pages) {
    if (auto image = TryAdd(page, coverage)) return image;
  }
  // The larger of each side is taken: a bitmap of 3000 by 100 gets a page of 3000 by 1024.
  return TryAdd(OpenPage(glm::max(Vec2Int{PageWidthPixels, PageHeightPixels}, coverage.size)), coverage);
}

std::shared_ptr<TextImage> LabelAtlas::TryAdd(Page& page, const Bitmap& coverage) {
  const auto corner = page.texture ? page.packer.Add(coverage.size) : std::nullopt;
  if (!corner) return nullptr;

  page.texture->Upload(coverage, *corner);
  const Vec2 pageSize = page.texture->Size();
  const Rect uv = Rect::FromMinSize(Vec2{*corner} / pageSize, Vec2{coverage.size} / pageSize);
  auto image = std::make_shared<TextImage>(TextImage{page.texture, uv});
  page.images.push_back(image);
  return image;
}

LabelAtlas::Page& LabelAtlas::OpenPage(Vec2Int size) {
  if (pages.size() == MaxPages) {
    for (const auto& weakImage : pages.front().images) {
      // Label::Render looks for this null and redraws.
      if (const auto image = weakImage.lock()) image->texture = nullptr;
    }
    pages.pop_front();
  }
  Page& page = pages.emplace_back(Page{Texture::Create(size, PixelFormat::Alpha8), ShelfPacker{size}});
  if (page.texture) Graphics::Clear(page.texture, Color::Clear());
  return page;
}

}  // namespace engine
