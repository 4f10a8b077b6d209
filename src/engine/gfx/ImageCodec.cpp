/*
 * Tells the format from the first bytes and leaves the rest to TurboJPEG or libpng. Decode goes
 * through ProbeSize first, so the pixel limit is checked before a buffer is allocated, and the
 * decoders then fill a bitmap that already has the header's size. Owning handles and scope guards
 * release what the libraries allocate, on early returns too.
 */
#include "engine/gfx/ImageCodec.h"

#include <memory>

#include <fmt/core.h>
#include <png.h>
#include <turbojpeg.h>

#include "engine/core/ScopeExit.h"

namespace engine::ImageCodec {
namespace {

using JpegHandle = std::unique_ptr<void, decltype(&tjDestroy)>;

bool IsJpeg(std::string_view file) {
  return file.starts_with("\xFF\xD8\xFF");
}

bool IsPng(std::string_view file) {
  // The hex escape ends before the P, which is no hex digit. libpng checks the rest of the
  // signature when it reads the header.
  return file.starts_with("\x89PNG");
}

const unsigned char* Unsigned(std::string_view file) {
  return reinterpret_cast<const unsigned char*>(file.data());
}

std::optional<Vec2Int> JpegSize(std::string_view file) {
  const JpegHandle jpeg{tjInitDecompress(), tjDestroy};
  Vec2Int size;
  int subsampling = 0;
  int colorSpace = 0;
  // The size is set whenever the header could be read, also when it drew a warning.
  tjDecompressHeader3(jpeg.get(), Unsigned(file), file.size(), &size.x, &size.y, &subsampling, &colorSpace);
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

std::optional<Vec2Int> PngSize(std::string_view file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  // Reading stops after the header, so the state libpng allocated for the pixels to come has to be
  // freed here.
  const ScopeExit release{[&] { png_image_free(&png); }};
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return std::nullopt;
  return Vec2Int{png.width, png.height};
}

Decoded DecodeJpeg(std::string_view file, Bitmap bitmap) {
  const JpegHandle jpeg{tjInitDecompress(), tjDestroy};
  if (tjDecompress2(jpeg.get(), Unsigned(file), file.size(), bitmap.pixels.data(), bitmap.size.x, 0, bitmap.size.y,
                    TJPF_RGBA, TJFLAG_LIMITSCANS) != 0) {
    // Cameras write files that draw harmless warnings. Missing data is reported as a warning too.
    const bool isWarning = tjGetErrorCode(jpeg.get()) == TJERR_WARNING;
    const std::string message = tjGetErrorStr2(jpeg.get());
    // Leaving out the first letter matches both "Premature" and "premature". A picture that is cut
    // short therefore fails, while one with another warning is kept.
    if (!isWarning || message.find("remature end") != std::string::npos) return {.error = message};
  }
  return {std::move(bitmap)};
}

Decoded DecodePng(std::string_view file, Bitmap bitmap) {
  png_image png{.version = PNG_IMAGE_VERSION};
  const ScopeExit release{[&] { png_image_free(&png); }};
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return {.error = png.message};
  // Has to follow the begin call, which fills in the file's own format. The finish call then
  // converts to the four bytes a pixel that the bitmap has room for.
  png.format = PNG_FORMAT_RGBA;
  // Without this, libpng takes 16-bit files that state no gamma as linear and brightens them.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return {.error = png.message};
  return {std::move(bitmap)};
}

}  // namespace

std::optional<Vec2Int> ProbeSize(std::string_view file) {
  if (IsJpeg(file)) return JpegSize(file);
  if (IsPng(file)) return PngSize(file);
  return std::nullopt;
}

Decoded Decode(std::string_view file, std::int64_t maxPixels) {
  const auto size = ProbeSize(file);
  if (!size) return {.error = "Not a JPEG or PNG picture"};
  // Multiplied in 64 bits: 60000 x 60000 is 3.6 billion, more than a 32-bit int holds.
  if (std::int64_t{size->x} * size->y > maxPixels) {
    return {.error = fmt::format("A picture of {} x {} pixels is too large", size->x, size->y)};
  }
  return (IsJpeg(file) ? DecodeJpeg : DecodePng)(file, Bitmap::Filled(*size));
}

std::string EncodeJpeg(const Bitmap& bitmap, int qualityPercent) {
  const JpegHandle jpeg{tjInitCompress(), tjDestroy};
  unsigned char* file = nullptr;
  unsigned long length = 0;
  const ScopeExit release{[&] { tjFree(file); }};
  // As file is null, TurboJPEG allocates the output; the guard frees it once the returned string
  // has its copy. 4:2:0 halves the colour resolution both ways.
  if (tjCompress2(jpeg.get(), bitmap.pixels.data(), bitmap.size.x, 0, bitmap.size.y, TJPF_RGBA, &file, &length,
                  TJSAMP_420, Clamp(qualityPercent, 1, 100), 0) != 0) {
    return {};
  }
  return {reinterpret_cast<const char*>(file), length};
}

std::string EncodePng(const Bitmap& bitmap) {
  if (bitmap.IsEmpty()) return {};
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(bitmap.size.x),
                .height = static_cast<png_uint_32>(bitmap.size.y),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the compressed file, so one write is enough. The write then sets length to
  // the bytes really used.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string file(length, '\0');
  if (!png_image_write_to_memory(&png, file.data(), &length, 0, bitmap.pixels.data(), 0, nullptr)) return {};
  file.resize(length);
  file.shrink_to_fit();
  return file;
}

}  // namespace engine::ImageCodec
