#pragma once

#include <cstddef>
#include <deque>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "Tesselko.h"
#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"

namespace tesselko {

// TextureService's memory: the most recently used textures by address, and pinned ones, which stay for good and do
// not count. Evicting a texture drops only the cache's own share, so a widget that still shows it keeps it.
class TextureCache {
public:
  static constexpr std::size_t MaxCacheCount = 200;
  // Evicted textures are let go one at a time, this far apart, to spread the cost.
  static constexpr Seconds DestroyInterval = 0.1f;

  bool Contains(const std::string& key) const { return entries.contains(key); }
  // Null when it is not held. Otherwise it becomes the most recently used, or is pinned.
  TexturePtr Use(const std::string& key, bool pin);
  // Gives the texture now held under `key`: an earlier one wins.
  TexturePtr Store(const std::string& key, TexturePtr texture, bool pin);
  // Lets go, at once, of all but the `count` most recently used and the pinned ones.
  void TrimTo(std::size_t count);
  void Update(Seconds elapsed);

private:
  struct Entry {
    TexturePtr texture;
    std::optional<std::list<std::string>::iterator> place;  // None for a pinned texture.
  };

  std::unordered_map<std::string, Entry> entries;
  std::list<std::string> cacheOrder;  // The least recently used first.
  std::deque<TexturePtr> pendingDestroyQueue;
  Seconds destroyTimer = 0;
};

}  // namespace tesselko
