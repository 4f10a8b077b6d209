#pragma once

#include <filesystem>

#include "content_server/Manifest.h"

namespace tesselko::server {

// The recipe for one file that the server hands out.
struct Rendition {
  enum class Format { Jpeg, Png, Video };

  std::filesystem::path source;
  Crop crop;
  int width = 0;
  int height = 0;
  Format format = Format::Jpeg;

  // The same picture with `edge` pixels on its longer side.
  Rendition Resized(int edge) const {
    const int longer = std::max(width, height);
    return {source, crop, std::max(1, width * edge / longer), std::max(1, height * edge / longer), format};
  }
};

}  // namespace tesselko::server
