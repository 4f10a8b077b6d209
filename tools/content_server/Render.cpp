/*
 * Turns a source picture into the bytes of a JPEG, a PNG or a short looping video. Render()
 * decodes the source, Frame() cuts out and scales the wanted region, and the result is either
 * encoded as it is or handed to EncodeVideo(), which makes each video frame with ZoomedIn().
 */
#include "content_server/Render.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/core.h>

#include "content_server/VideoEncoder.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"

namespace tesselko::server {
namespace {

using namespace engine;

constexpr int JpegQualityPercent = 88;
constexpr int VideoFramesPerSecond = 24;
constexpr int VideoFrameCount = 3 * VideoFramesPerSecond;
constexpr float VideoZoom = 0.1f;  // The share of the picture's width that is lost at the closest.

// Whole pixels trade places, so their channels keep their order; the middle one of an odd width
// stays put.
void Mirror(Bitmap& bitmap) {
  constexpr int Pixel = Bitmap::BytesPerPixel;
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::uint8_t* right = bitmap.Row(y) + bitmap.RowBytes() - Pixel;
    for (std::uint8_t* left = bitmap.Row(y); left < right; left += Pixel, right -= Pixel) {
      std::swap_ranges(left, left + Pixel, right);
    }
  }
}

Bitmap Frame(const Bitmap& source, const Crop& crop, Vec2Int size) {
  const Vec2 whole{source.size};
  // Source pixels per output pixel; the smaller ratio makes the region fit. For 512x512 from
  // 3000x2000 at size 1, the region is 2000x2000. A centre at x 0.9 would put its left edge at
  // 1700, which is pulled back to 1000.
  const float scale = std::min(whole.x / size.x, whole.y / size.y) * crop.size;
  const Vec2Int extent = glm::clamp(Vec2Int{glm::round(Vec2{size} * scale)}, Vec2Int{1}, source.size);
  const Vec2Int corner =
      glm::clamp(Vec2Int{whole * Vec2{crop.x, crop.y}} - extent / 2, Vec2Int{0}, source.size - extent);
  Bitmap framed = source.Cropped(corner, extent).Resized(size);
  if (crop.mirrored) Mirror(framed);
  return framed;
}

// Bilinear, between pixels: a slow zoom in steps of whole pixels would shudder.
Bitmap ZoomedIn(const Bitmap& still, float lostShare) {
  Bitmap zoomed = Bitmap::Filled(still.size);
  // The zoom keeps the centre still: of 101 pixels with a tenth lost, index 0 reads position 5 and
  // index 100 reads 95. Stopping at length - 2 leaves a neighbour to blend with, so both sides
  // need at least two pixels.
  const auto locate = [lostShare](int index, int length) {
    const float position = index * (1 - lostShare) + (length - 1) * lostShare / 2;
    const int before = std::min(static_cast<int>(position), length - 2);
    return std::pair{before, static_cast<int>((position - before) * 256)};
  };
  constexpr int Pixel = Bitmap::BytesPerPixel;
  // Sixteen bits are enough, since the weights add up to 256 and 255 * 256 is 65280. The second
  // blend adds another factor of 256, hence the shift by 16.
  std::vector<std::uint16_t> blended(still.RowBytes());
  for (int y = 0; y < still.size.y; ++y) {
    const auto [row, down] = locate(y, still.size.y);
    const std::uint8_t* above = still.Row(row);
    const std::uint8_t* below = still.Row(row + 1);
    for (std::size_t at = 0; at < blended.size(); ++at) blended[at] = above[at] * (256 - down) + below[at] * down;

    std::uint8_t* out = zoomed.Row(y);
    for (int x = 0; x < still.size.x; ++x) {
      const auto [column, across] = locate(x, still.size.x);
      const std::uint16_t* left = &blended[column * Pixel];
      for (int at = 0; at < Pixel; ++at) *out++ = (left[at] * (256 - across) + left[at + Pixel] * across) >> 16;
    }
  }
  return zoomed;
}

// Drifts in and back out, so that it starts on the still picture and loops without a jump.
std::string EncodeVideo(const Bitmap& still) {
  VideoEncoder encoder(still.size.x, still.size.y, VideoFramesPerSecond);
  for (int frame = 0; frame < VideoFrameCount; ++frame) {
    // Runs from 0 at frame 0 to 1 at frame 36 and back. Frame 72 would equal frame 0, so it is
    // left out and the loop does not show it twice.
    const float closeness = (1 - std::cos(2 * std::numbers::pi_v<float> * frame / VideoFrameCount)) / 2;
    encoder.AddFrame(ZoomedIn(still, closeness * VideoZoom).pixels);
  }
  return encoder.Finish();
}

}  // namespace

std::string Render(const Rendition& rendition) {
  const Vec2Int size{rendition.width, rendition.height};
  std::string file = Files::Read(rendition.source).value_or("");
  // A PNG whose source already has the wanted size is returned byte for byte, and the crop plays
  // no part.
  if (rendition.format == Rendition::Format::Png && ImageCodec::ProbeSize(file) == size) return file;

  const auto decoded = ImageCodec::Decode(file);
  if (!decoded) throw std::runtime_error(fmt::format("{}: {}", rendition.source.string(), decoded.error));
  const Bitmap picture = Frame(decoded.bitmap, rendition.crop, size);
  if (rendition.format == Rendition::Format::Video) return EncodeVideo(picture);
  if (rendition.format == Rendition::Format::Png) return ImageCodec::EncodePng(picture);
  return ImageCodec::EncodeJpeg(picture, JpegQualityPercent);
}

}  // namespace tesselko::server
