#include "engine/gfx/ShelfPacker.h"

namespace engine {
namespace {

// A shelf that is taller than a rectangle by more than this factor is its last resort.
constexpr float SnugFit = 1.5f;

}  // namespace

std::optional<Vec2Int> ShelfPacker::Add(Vec2Int size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    const bool hasRoom = size.y <= shelf.height && shelf.next.x + size.x <= pageSize.x;
    if (hasRoom && (!best || shelf.height < best->height)) best = &shelf;
  }

  const bool canOpenShelf = size.x <= pageSize.x && extent.y + size.y <= pageSize.y;
  if (canOpenShelf && (!best || best->height > size.y * SnugFit)) {
    best = &shelves.emplace_back(Shelf{{0, extent.y}, size.y});
  }
  if (!best) return std::nullopt;

  const Vec2Int corner = best->next;
  best->next.x += size.x;
  extent = glm::max(extent, corner + size);
  return corner;
}

}  // namespace engine
