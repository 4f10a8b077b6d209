#pragma once

#include <filesystem>

namespace tesselko {

// The system's sheet for passing something on to another app.
class ShareSheet {
public:
  virtual ~ShareSheet() = default;

  // Offers one picture file, with no subject and no text.
  virtual void ShareImage(const std::filesystem::path& file) = 0;
};

}  // namespace tesselko
