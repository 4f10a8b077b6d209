#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/Bitmap.h"

// JPEG and PNG files to bitmaps and back. The format is told from the bytes. Any thread may call these; a bad file
// is neither logged nor thrown.
namespace engine::ImageCodec {

// 400 MB once decoded. A few bytes of header can claim any size.
constexpr std::int64_t DefaultMaxPixels = 100'000'000;

struct Decoded {
  Bitmap bitmap;
  // Why there is no bitmap; empty on success.
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

// Reads only the header. None for anything that does not start like a picture.
std::optional<Vec2Int> ProbeSize(std::string_view file);
// A file that is cut short is an error, and so is a picture of more than `maxPixels`.
Decoded Decode(std::string_view file, std::int64_t maxPixels = DefaultMaxPixels);

// Both give an empty string for a bitmap that the format cannot hold, such as an empty one. JPEG drops alpha.
std::string EncodeJpeg(const Bitmap& bitmap, int qualityPercent = 90);
std::string EncodePng(const Bitmap& bitmap);

}  // namespace engine::ImageCodec
