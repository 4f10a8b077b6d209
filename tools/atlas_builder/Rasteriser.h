#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace tesselko::art {

// Turns SVG files into PNG files with rsvg-convert, and only those that changed since the last build.
struct Rasteriser {
  std::filesystem::path program;
  std::filesystem::path cacheFolder;

  // The bytes of the PNG file. `name` tells the drawings in the cache apart. Throws when the program fails.
  std::string Rasterise(const std::filesystem::path& svg, const std::string& name, engine::Vec2Int size) const;
};

}  // namespace tesselko::art
