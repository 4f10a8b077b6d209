#pragma once

#include "services/gallery/Gallery.h"

namespace tesselko {

// An album is a folder in the player's picture folder.
class LocalGallery final : public Gallery {
public:
  Future<Result> SaveImage(Bitmap picture, std::string album, std::string fileName) override;
};

}  // namespace tesselko
