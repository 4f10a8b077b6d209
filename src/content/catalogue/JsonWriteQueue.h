#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "Tesselko.h"
#include "engine/core/TaskScope.h"

namespace tesselko {

// Writes the category caches on a worker, one file at a time. Of the writes waiting for a file only the newest is
// made, so a burst costs one more write at most. A failure is logged and leaves the old file as it was.
class JsonWriteQueue {
public:
  // Gives the file's text. It runs on the worker, so it owns a snapshot of whatever it writes.
  using Serializer = std::function<std::string()>;

  // `cacheName` names the content in the log.
  void QueueJsonWrite(const std::filesystem::path& path, Serializer serialize, std::string cacheName);
  // Forgets the waiting write of that file, if any. One that is under way is let finish and its file then removed, so
  // that a file the caller deletes does not come back.
  void Cancel(const std::filesystem::path& path);
  bool IsIdle() const { return !writer.IsRunning(); }

private:
  struct PendingJsonWrite {
    Serializer serialize;
    std::string cacheName;
  };

  Routine ProcessJsonWriteQueueAsync();

  std::map<std::filesystem::path, PendingJsonWrite> pendingJsonWrites;
  std::filesystem::path writing;
  bool isWritingCancelled = false;
  TaskHandle writer;
  TaskScope tasks;
};

}  // namespace tesselko
