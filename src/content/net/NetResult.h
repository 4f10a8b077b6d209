#pragma once

#include <string>

namespace tesselko {

// How an operation ended. The message says why it failed, and is empty on success.
struct NetStatus {
  bool success = false;
  std::string message;
};

// The same with what it fetched: an optional or a pointer, empty on failure.
template <class Nullable>
struct NetResult {
  bool success = false;
  std::string message;
  Nullable result{};
};

}  // namespace tesselko
