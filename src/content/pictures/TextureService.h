#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "Tesselko.h"
#include "content/pictures/TextureCache.h"
#include "engine/core/Future.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"

namespace tesselko {

// Where screens get picture textures by address. It downloads, decodes and remembers them, and spreads that work over
// frames so that lists keep scrolling smoothly. It outlives scene changes.
//
//   TextureService::Instance()->RequestTexture(url, 512, false, *this, [this](TexturePtr texture) { ... });
//
// The address alone is the key: asking for it at another size gives the texture that is cached or on its way.
class TextureService : public Component, public SceneSingleton<TextureService> {
public:
  using Callback = std::function<void(TexturePtr)>;

  static constexpr int ThumbnailSize = 512;
  static constexpr Seconds CallbackInterval = 0.03f;
  // About four screens of tiles.
  static constexpr std::size_t TrimmedCacheCount = 32;

  // `size` is the wanted edge in pixels, 0 for the full picture; `isDontDestroy` keeps it in memory for good.
  // `onLoaded` is called once unless `owner` dies first: within this call when the texture is in memory, and with null
  // on failure. A failure is not remembered.
  void RequestTexture(const std::string& url, int size, bool isDontDestroy, const Trackable& owner, Callback onLoaded);
  // Only brings it into memory.
  void RequestTexture(const std::string& url, int size, bool isDontDestroy);
  Future<TexturePtr> GetTexture(const std::string& url, int size, bool isDontDestroy);

  // A picture that ships with the game, or null. The large one is `picId` + "_big".
  TexturePtr GetTextureByPicId(const std::string& picId);
  // The same, decoded on a worker and remembered by nobody, as suits a large one.
  static Task<TexturePtr> LoadTextureByPicId(std::string picId);
  // The same for lists: decoded on a worker, cached like a download, and delivered as by RequestTexture.
  void RequestTextureByPicId(const std::string& picId, const Trackable& owner, Callback onLoaded);

  bool IsCacheTexture(const std::string& url) const { return cache.Contains(url); }

  // Makes room for a puzzle's masks: a full cache is 200 MiB. What goes comes back from its file when it is asked for.
  void TrimCache() { cache.TrimTo(TrimmedCacheCount); }

  // While paused, downloads and callbacks go on.
  void SetDecodePaused(bool paused) { isDecodePaused = paused; }
  bool IsDecodePaused() const { return isDecodePaused; }
  // Puts these addresses, in this order, ahead of all others at every stage. Replaces the last call's choice.
  void PrioritizeTextures(std::span<const std::string> urls);

private:
  struct Listener {
    Life owner;
    Callback onLoaded;
  };

  struct LoadingRequest {
    int size = 0;
    bool isDontDestroy = false;
    std::vector<Listener> listeners;
  };

  struct CallbackRequest {
    std::string key;
    Listener listener;
    TexturePtr texture;
  };

  void Awake() override;
  void Update() override;

  Routine Prepare(std::string key);
  Routine Decode(std::string key);
  Routine DecodeBuiltIn(std::string picId);
  // True when this is the first request for `key`, which the caller must then set going.
  bool Join(const std::string& key, int size, bool isDontDestroy, const Trackable& owner, Callback onLoaded);
  void CompleteLoadingRequest(const std::string& key, TexturePtr texture);
  void DeliverNextCallback(Seconds elapsed);
  template <class Entry>
  void Enqueue(std::deque<Entry>& queue, const std::string& key, Entry entry) const;

  TextureCache cache;
  // Lets every widget that shows a built-in picture share one texture, which goes with the last of them.
  std::map<std::string, std::weak_ptr<Texture>> builtInPictures;
  std::map<std::string, LoadingRequest> loadingRequests;
  std::set<std::string> priorityKeys;
  std::deque<std::string> pendingLoadQueue;
  std::deque<std::string> pendingDecodeQueue;
  std::deque<CallbackRequest> pendingCallbackQueue;
  Seconds callbackTimer = 0;
  bool isDecodePaused = false;
  TaskHandle decoding;
};

}  // namespace tesselko
