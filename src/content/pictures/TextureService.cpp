/*
 * Merges requests for the same key into one LoadingRequest and moves that key through queues that
 * Update drains. An address goes from pendingLoadQueue through Prepare to pendingDecodeQueue and
 * Decode, while a built-in picture is decoded without queueing. Both end in
 * CompleteLoadingRequest, which stores the texture and queues one callback for each listener. The
 * request must stay in loadingRequests until then, because Prepare and Decode look up its size
 * there.
 */
#include "content/pictures/TextureService.h"

#include <algorithm>

#include "content/net/NetDataManager.h"
#include "content/net/PictureDecoder.h"
#include "engine/core/Log.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scenes.h"

namespace tesselko {
namespace {

constexpr const char* BuiltInFolder = "PrePic/";

template <class Entry>
Entry TakeFront(std::deque<Entry>& queue) {
  Entry entry = std::move(queue.front());
  queue.pop_front();
  return entry;
}

// Several matches end up in the reverse of their former order.
template <class Entry, class KeyOf = std::identity>
void MoveToFront(std::deque<Entry>& queue, const std::string& key, KeyOf keyOf = {}) {
  for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
    // Shifts the entries before the match back by one: moving c in a, b, c gives c, a, b. The
    // iterator then points to an entry already checked, so the loop can go on.
    if (std::invoke(keyOf, *entry) == key) std::rotate(queue.begin(), entry, entry + 1);
  }
}

}  // namespace

void TextureService::Awake() {
  if (ClaimInstance()) Scenes::KeepAcrossScenes(GetNode());
}

void TextureService::RequestTexture(const std::string& url, int size, bool isDontDestroy, const Trackable& owner,
                                    Callback onLoaded) {
  // Logging does not end the call: Join answers an empty address with null at once and queues
  // nothing.
  if (url.empty()) Log::Error("TextureService GetTexture url is null or empty");
  if (Join(url, size, isDontDestroy, owner, std::move(onLoaded))) pendingLoadQueue.push_back(url);
}

void TextureService::RequestTextureByPicId(const std::string& picId, const Trackable& owner, Callback onLoaded) {
  // The prefix keeps built-in pictures apart from addresses in the shared maps. DecodeBuiltIn must
  // build the same key to find the request again.
  const std::string key = BuiltInFolder + picId;
  if (Join(key, 0, false, owner, std::move(onLoaded))) StartTask(DecodeBuiltIn(picId));
}

bool TextureService::Join(const std::string& key, int size, bool isDontDestroy, const Trackable& owner,
                          Callback onLoaded) {
  if (TexturePtr cached = cache.Use(key, isDontDestroy); cached || key.empty()) {
    if (onLoaded) onLoaded(std::move(cached));
    return false;
  }

  // try_emplace leaves a request that is under way as it is, so the first caller's size holds: 512
  // followed by 0 still loads 512.
  const auto [place, isNew] = loadingRequests.try_emplace(key, LoadingRequest{size});
  LoadingRequest& request = place->second;
  request.isDontDestroy |= isDontDestroy;
  if (onLoaded) request.listeners.push_back({owner.GetLife(), std::move(onLoaded)});
  return isNew;
}

void TextureService::RequestTexture(const std::string& url, int size, bool isDontDestroy) {
  RequestTexture(url, size, isDontDestroy, *this, nullptr);
}

Future<TexturePtr> TextureService::GetTexture(const std::string& url, int size, bool isDontDestroy) {
  const Future<TexturePtr> loaded;
  RequestTexture(url, size, isDontDestroy, *this,
                 [loaded](TexturePtr texture) { loaded.Complete(std::move(texture)); });
  return loaded;
}

TexturePtr TextureService::GetTextureByPicId(const std::string& picId) {
  // An expired entry counts as unknown: the picture is decoded again, on the calling thread, and
  // the entry is overwritten.
  if (const auto known = builtInPictures.find(picId); known != builtInPictures.end() && !known->second.expired()) {
    return known->second.lock();
  }
  const auto decoded = ImageCodec::Decode(Resources::Read(BuiltInFolder + picId).value_or(""));
  if (!decoded) return nullptr;
  TexturePtr texture = Texture::FromBitmap(decoded.bitmap);
  builtInPictures[picId] = texture;
  return texture;
}

void TextureService::PrioritizeTextures(std::span<const std::string> urls) {
  priorityKeys = {urls.begin(), urls.end()};
  // Walks backwards because each move goes to the very front: for A, B it moves B, then A, which
  // leaves A, B leading.
  for (auto url = urls.rbegin(); url != urls.rend(); ++url) {
    MoveToFront(pendingLoadQueue, *url);
    MoveToFront(pendingDecodeQueue, *url);
    MoveToFront(pendingCallbackQueue, *url, &CallbackRequest::key);
  }
}

// At most one step of each kind in a frame.
void TextureService::Update() {
  cache.Update(Time::UnscaledDelta());
  if (!pendingDecodeQueue.empty() && !isDecodePaused && !decoding.IsRunning()) {
    decoding = StartTask(Decode(TakeFront(pendingDecodeQueue)));
  }
  // Does not wait for the previous Prepare, so preparations may overlap, whereas the check above
  // lets only one Decode run at a time.
  if (!pendingLoadQueue.empty()) StartTask(Prepare(TakeFront(pendingLoadQueue)));
  DeliverNextCallback(Time::UnscaledDelta());
}

template <class Entry>
void TextureService::Enqueue(std::deque<Entry>& queue, const std::string& key, Entry entry) const {
  queue.insert(priorityKeys.contains(key) ? queue.begin() : queue.end(), std::move(entry));
}

Routine TextureService::Prepare(std::string key) {
  const NetStatus prepared = co_await NetDataManager::Instance().PreparePictureCache(key, loadingRequests.at(key).size);
  if (prepared.success) {
    Enqueue(pendingDecodeQueue, key, key);
  } else {
    Log::Error("Fail LoadTexture: {} {}", prepared.message, key);
    CompleteLoadingRequest(key, nullptr);
  }
}

Routine TextureService::Decode(std::string key) {
  auto loaded = co_await NetDataManager::Instance().LoadCachedPictureTexture(key, loadingRequests.at(key).size);
  if (!loaded.success) Log::Error("Fail DecodeTexture: {} {}", loaded.message, key);
  CompleteLoadingRequest(key, std::move(loaded.result));
}

Task<TexturePtr> TextureService::LoadTextureByPicId(std::string picId) {
  co_return (co_await PictureDecoder::Decode(Resources::Read(BuiltInFolder + picId).value_or(""))).result;
}

Routine TextureService::DecodeBuiltIn(std::string picId) {
  CompleteLoadingRequest(BuiltInFolder + picId, co_await LoadTextureByPicId(picId));
}

void TextureService::CompleteLoadingRequest(const std::string& key, TexturePtr texture) {
  // The key must have an entry here. Taking it out lets a request made after a failure start
  // afresh.
  LoadingRequest request = std::move(loadingRequests.extract(key).mapped());
  if (texture) texture = cache.Store(key, std::move(texture), request.isDontDestroy);
  for (Listener& listener : request.listeners) {
    Enqueue(pendingCallbackQueue, key, CallbackRequest{key, std::move(listener), texture});
  }
  // Comes after the loop, since Enqueue looks the key up in priorityKeys.
  priorityKeys.erase(key);
}

void TextureService::DeliverNextCallback(Seconds elapsed) {
  // Nobody is waiting for these, so they need not use up a turn.
  std::erase_if(pendingCallbackQueue, [](const CallbackRequest& waiting) { return !waiting.listener.owner.IsAlive(); });
  // An empty queue resets the wait: with frames of 0.02 s, the first callback after that comes in
  // the second frame, at 0.04 s.
  callbackTimer = pendingCallbackQueue.empty() ? 0 : callbackTimer + elapsed;
  if (callbackTimer < CallbackInterval) return;

  callbackTimer = 0;
  // Leaves the queue before it is called, since a callback may call PrioritizeTextures, which
  // reorders this queue.
  CallbackRequest next = TakeFront(pendingCallbackQueue);
  next.listener.onLoaded(std::move(next.texture));
}

}  // namespace tesselko
