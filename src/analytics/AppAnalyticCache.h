#pragma once

#include <string>
#include <vector>

#include "Tesselko.h"
#include "engine/core/Global.h"

namespace tesselko {

// A place to keep events as lists of texts. The senders do not use it: what they cannot send yet, they drop.
struct AppAnalyticCache {
  std::vector<std::vector<std::string>> cacheList;

  static AppAnalyticCache& Instance() { return Global<AppAnalyticCache>(); }
};

}  // namespace tesselko
