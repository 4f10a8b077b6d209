#pragma once

#include <filesystem>
#include <string>

#include "Tesselko.h"
#include "engine/core/Future.h"
#include "engine/gfx/Bitmap.h"

namespace tesselko {

// The device's photo gallery.
class Gallery {
public:
  struct Result {
    bool success = false;
    std::filesystem::path path;
  };

  virtual ~Gallery() = default;

  // Stores the picture as PNG, in place of any of that name. `album` and `fileName` are names, not paths: pass outside
  // text through Files::SafeName. The picture is saved whether or not anyone awaits the result.
  virtual Future<Result> SaveImage(Bitmap picture, std::string album, std::string fileName) = 0;
};

}  // namespace tesselko
