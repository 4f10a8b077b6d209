/*
 * Encodes, decodes, crops and shrinks small bitmaps, most of them filled with noise so that a lost
 * or swapped byte shows. Alpha is noise too, so colours beneath transparent pixels also have to
 * survive a PNG.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/gfx/ImageCodec.h"

namespace engine {
namespace {

Bitmap Noise(Vec2Int size) {
  Bitmap bitmap = Bitmap::Filled(size);
  // One generator serves the whole loop; a new one for each byte would repeat the same value.
  for (Random random; std::uint8_t& byte : bitmap.pixels) byte = random.Range(0, 256);
  return bitmap;
}

TEST(ImageCodec, PngKeepsEveryByteAndJpegKeepsTheColour) {
  const Bitmap noise = Noise({33, 17});
  EXPECT_EQ(ImageCodec::Decode(ImageCodec::EncodePng(noise)).bitmap, noise);

  const auto jpeg = ImageCodec::Decode(ImageCodec::EncodeJpeg(Bitmap::Filled({33, 17}, {1, 0.5f, 0, 0.5f})));
  ASSERT_EQ(jpeg.bitmap.size, Vec2Int(33, 17));
  // The last pixel lies in a block that JPEG has to pad, as 33 and 17 are not multiples of 8. JPEG
  // has no alpha, so it comes back as 1 and the colour is not darkened by it.
  const Color color = jpeg.bitmap.At({32, 16});
  EXPECT_NEAR(color.r, 1, 0.02);
  EXPECT_NEAR(color.g, 0.5, 0.02);
  EXPECT_EQ(color.a, 1);
}

TEST(ImageCodec, RefusesWhatIsOversizedCutShortOrNoPicture) {
  const Bitmap noise = Noise({64, 48});
  for (const std::string& file : {ImageCodec::EncodePng(noise), ImageCodec::EncodeJpeg(noise)}) {
    const std::string half = file.substr(0, file.size() / 2);
    // The size stands near the start, so half a file is enough to learn it but not to decode it.
    EXPECT_EQ(ImageCodec::ProbeSize(half), noise.size);
    EXPECT_FALSE(ImageCodec::Decode(half));
    EXPECT_FALSE(ImageCodec::Decode(file.substr(0, 12)));
    EXPECT_TRUE(ImageCodec::Decode(file, 64 * 48));
    // The limit counts pixels: 3072 are allowed, 3071 are one too few.
    EXPECT_FALSE(ImageCodec::Decode(file, 64 * 48 - 1));
  }
  EXPECT_FALSE(ImageCodec::Decode(""));
  EXPECT_FALSE(ImageCodec::Decode("<html>Not found</html>"));
  EXPECT_EQ(ImageCodec::EncodeJpeg({}), "");
}

TEST(Bitmap, CropsToWhatLiesInside) {
  const Bitmap noise = Noise({8, 6});
  const Bitmap cropped = noise.Cropped({5, -2}, {10, 5});
  // Columns 5 to 14 are cut to 5 to 7, and rows -2 to 2 to 0 to 2. Pixel (2, 2) of the result is
  // therefore (7, 2) of the source.
  ASSERT_EQ(cropped.size, Vec2Int(3, 3));
  EXPECT_EQ(cropped.At({2, 2}), noise.At({7, 2}));
  EXPECT_TRUE(noise.Cropped({9, 0}, {2, 2}).IsEmpty());
}

TEST(Bitmap, ShrinkingAveragesFineDetailAndIgnoresUnseenColours) {
  Bitmap stripes = Bitmap::Filled({64, 4}, {1, 0, 0, 1});
  for (std::size_t at = 0; at < stripes.pixels.size(); at += 2 * Bitmap::BytesPerPixel) {
    // Makes each second pixel a transparent green, which must not tint the red average.
    std::ranges::copy(std::array{0, 255, 0, 0}, &stripes.pixels[at]);
  }
  const Color color = stripes.Resized({7, 2}).At({3, 1});
  EXPECT_EQ(color.WithAlpha(1), (Color{1, 0, 0, 1}));
  // The middle column covers about nine source columns, half of them transparent by weight.
  EXPECT_NEAR(color.a, 0.5, 0.01);
}

}  // namespace
}  // namespace engine
