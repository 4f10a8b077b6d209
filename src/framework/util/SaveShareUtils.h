#pragma once

#include <optional>
#include <string_view>

#include "Tesselko.h"
#include "engine/gfx/Texture.h"

// Hands a picture to the player, as a square of 1024 pixels. Its id may come from outside.
namespace tesselko::SaveShareUtils {

// A picture of another shape is stretched. A failure is logged and gives nothing.
std::optional<Bitmap> ConvertToReadableTexture2D(const TexturePtr& src);

// Into the photo gallery; a toast tells how that went.
void PicSave(const TexturePtr& puzzleTexture, std::string_view picId);
// Through the share sheet. The file is written the first time and reused ever after. Throws when it cannot be.
void PicShare(const TexturePtr& puzzleTexture, std::string_view picId);

}  // namespace tesselko::SaveShareUtils
