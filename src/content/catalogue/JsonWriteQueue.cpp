/*
 * Holds at most one waiting write per path and drains them in path order with a single coroutine,
 * started when a write arrives and none is running. Only serializing and writing happen on the
 * worker.
 */
#include "content/catalogue/JsonWriteQueue.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Files.h"

namespace tesselko {

void JsonWriteQueue::QueueJsonWrite(const std::filesystem::path& path, Serializer serialize, std::string cacheName) {
  pendingJsonWrites[path] = {std::move(serialize), std::move(cacheName)};
  if (IsIdle()) writer = tasks.Start(ProcessJsonWriteQueueAsync());
}

void JsonWriteQueue::Cancel(const std::filesystem::path& path) {
  pendingJsonWrites.erase(path);
  if (path == writing) isWritingCancelled = true;
}

Routine JsonWriteQueue::ProcessJsonWriteQueueAsync() {
  while (!pendingJsonWrites.empty()) {
    // Taking the entry out before the wait lets a newer write of the same file queue up behind
    // this one.
    auto next = pendingJsonWrites.extract(pendingJsonWrites.begin());
    writing = next.key();
    isWritingCancelled = false;
    try {
      co_await RunOnWorker([path = next.key(), serialize = std::move(next.mapped().serialize)] {
        if (const FileResult written = Files::Write(path, serialize()); !written)
          throw std::runtime_error(written.error);
      });
    } catch (const std::exception& error) {
      Log::Error("[CategoryPictureCache] 保存{}失败: {}", next.mapped().cacheName, error.what());
    }
    // A write queued after the cancellation is still in the map and makes the file anew.
    if (std::exchange(isWritingCancelled, false)) Files::Remove(writing);
    writing.clear();
  }
}

}  // namespace tesselko
