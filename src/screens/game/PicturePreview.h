#pragma once

#include <string>

#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/pictures/TextureService.h"

namespace tesselko {

// A picture's thumbnail, from the game's resources if it ships with them. `onLoaded` is called as by RequestTexture.
inline void RequestPreview(const std::string& pictureId, const std::string& url, const Trackable& owner,
                           TextureService::Callback onLoaded) {
  TextureService& textures = *TextureService::Instance();
  if (CategoryPictureLocalData::Instance().HasPreSetPic(pictureId)) {
    textures.RequestTextureByPicId(pictureId, owner, std::move(onLoaded));
  } else {
    textures.RequestTexture(url, TextureService::ThumbnailSize, false, owner, std::move(onLoaded));
  }
}

}  // namespace tesselko
