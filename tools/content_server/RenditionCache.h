#pragma once

#include <filesystem>
#include <semaphore>
#include <string>

#include "content_server/Rendition.h"

namespace tesselko::server {

// Renders a file when it is first asked for, and keeps it on disk. Thread-safe.
class RenditionCache {
public:
  explicit RenditionCache(std::filesystem::path folder) : folder(std::move(folder)) {}

  // Throws when the file cannot be rendered. A folder that cannot be written only costs time.
  std::string Get(const Rendition& rendition);

private:
  // A decoded source can take 60 MB, and the game needs some of the processor too.
  static constexpr int MaxConcurrentRenders = 4;

  std::filesystem::path folder;
  std::counting_semaphore<MaxConcurrentRenders> renderSlots{MaxConcurrentRenders};
};

}  // namespace tesselko::server
