#pragma once

#include <string>

namespace tesselko {

// The system's handler for web and store addresses.
class UrlOpener {
public:
  virtual ~UrlOpener() = default;

  virtual void Open(const std::string& url) = 0;
};

}  // namespace tesselko
