#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/gfx/ShelfPacker.h"
#include "engine/text/TextImage.h"

namespace engine {

// The pages that hold the pixels of all labels.
//
// Room is never used twice. When the last page is full the oldest is given up whole, and those of its labels that are
// still shown draw themselves again. So memory stays bounded, and a quad that waits in a batch keeps its pixels.
class LabelAtlas {
public:
  // An image without bounds. Its texture turns null when its page is given up.
  std::shared_ptr<TextImage> Add(const Bitmap& coverage);

private:
  struct Page {
    TexturePtr texture;
    ShelfPacker packer;
    std::vector<std::weak_ptr<TextImage>> images;
  };

  static std::shared_ptr<TextImage> TryAdd(Page& page, const Bitmap& coverage);
  Page& OpenPage(Vec2Int size);

  std::deque<Page> pages;
};

}  // namespace engine
