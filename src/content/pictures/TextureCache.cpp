/*
 * Keeps the textures in a map and the unpinned keys in a list ordered by use, with each unpinned
 * entry holding its own place in that list. Eviction in Store hands a texture to a queue that
 * Update drains, so Update must be called regularly.
 */
#include "content/pictures/TextureCache.h"

namespace tesselko {

TexturePtr TextureCache::Use(const std::string& key, bool pin) {
  const auto found = entries.find(key);
  if (found == entries.end()) return nullptr;

  auto& [texture, place] = found->second;
  if (place && pin) {
    cacheOrder.erase(*place);
    place.reset();
  } else if (place) {
    // Splicing moves the node itself, so the iterator kept in the entry stays valid.
    cacheOrder.splice(cacheOrder.end(), cacheOrder, *place);
  }
  return texture;
}

TexturePtr TextureCache::Store(const std::string& key, TexturePtr texture, bool pin) {
  if (TexturePtr earlier = Use(key, pin)) return earlier;

  Entry entry{texture};
  if (!pin) {
    if (cacheOrder.size() >= MaxCacheCount) {
      // The key is read from the list's front, so the entry must be taken out before pop_front
      // destroys it.
      pendingDestroyQueue.push_back(std::move(entries.extract(cacheOrder.front()).mapped().texture));
      cacheOrder.pop_front();
    }
    entry.place = cacheOrder.insert(cacheOrder.end(), key);
  }
  entries.emplace(key, std::move(entry));
  return texture;
}

void TextureCache::TrimTo(std::size_t count) {
  for (; cacheOrder.size() > count; cacheOrder.pop_front()) entries.erase(cacheOrder.front());
  pendingDestroyQueue.clear();
}

void TextureCache::Update(Seconds elapsed) {
  if (pendingDestroyQueue.empty()) return;
  destroyTimer += elapsed;
  if (destroyTimer < DestroyInterval) return;
  destroyTimer = 0;
  pendingDestroyQueue.pop_front();
}

}  // namespace tesselko
