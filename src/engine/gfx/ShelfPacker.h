#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Finds room for rectangles on a page, side by side on shelves of about their own height.
class ShelfPacker {
public:
  explicit ShelfPacker(Vec2Int pageSize) : pageSize(pageSize) {}

  // The corner nearest the page's origin, or none when there is no room.
  std::optional<Vec2Int> Add(Vec2Int size);
  // How far from the origin the page has been used.
  Vec2Int Extent() const { return extent; }

private:
  struct Shelf {
    Vec2Int next;
    int height = 0;
  };

  Vec2Int pageSize;
  Vec2Int extent;
  std::vector<Shelf> shelves;
};

}  // namespace engine
