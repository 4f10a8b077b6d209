#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Tesselko.h"
#include "content/net/NetResult.h"
#include "engine/core/Task.h"
#include "engine/gfx/Texture.h"

// Decodes pictures that came from outside, on a worker. One that is larger than the device's largest texture fails
// before its pixels are allocated. Nothing here throws or logs.
namespace tesselko::PictureDecoder {

Task<NetResult<TexturePtr>> Decode(std::string bytes);

// For files that can be fetched again: both delete one that does not decode.
Task<NetResult<TexturePtr>> LoadOrDiscard(std::filesystem::path file);
Task<NetResult<std::optional<std::string>>> ReadVerified(std::filesystem::path file);

}  // namespace tesselko::PictureDecoder
