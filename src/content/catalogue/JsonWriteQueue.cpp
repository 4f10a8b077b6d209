#include "content/catalogue/JsonWriteQueue.h"

#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Files.h"

namespace tesselko {

void JsonWriteQueue::QueueJsonWrite(const std::filesystem::path& path, Serializer serialize, std::string cacheName) {
  pendingJsonWrites[path] = {std::move(serialize), std::move(cacheName)};
  if (IsIdle()) writer = tasks.Start(ProcessJsonWriteQueueAsync());
}

Routine JsonWriteQueue::ProcessJsonWriteQueueAsync() {
  while (!pendingJsonWrites.empty()) {
    auto next = pendingJsonWrites.extract(pendingJsonWrites.begin());
    const FileResult written =
        co_await RunOnWorker([path = next.key(), serialize = std::move(next.mapped().serialize)] {
          return Files::Write(path, serialize());
        });
    if (!written) Log::Error("[CategoryPictureCache] 保存{}失败: {}", next.mapped().cacheName, written.error);
  }
}

}  // namespace tesselko
