/*
 * Keeps pictures on the device with colour premultiplied by alpha and rows counted from the
 * bottom, and converts from and to the straight, top-down form of Bitmap on the way in and out.
 * Each write also updates two flags: whether the texture is known to be opaque, and whether its
 * smaller mipmaps are out of date. Stale mipmaps are rebuilt when the texture is next bound as a
 * source, so several writes in a row cost one rebuild.
 */
#include "engine/gfx/Texture.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/gfx/gl/Counters.h"

namespace engine {
namespace {

constexpr int Alpha = 3;
constexpr int Full = 255;
// Uploads are converted a strip at a time, which stays in the cache and spares a second copy of a large picture.
constexpr int RowsPerStrip = 32;

struct Storage {
  GLenum internalFormat;
  int bytesPerPixel;
};

Storage StorageOf(PixelFormat format) {
  if (format == PixelFormat::Rgba8) return {GL_RGBA8, 4};
  if (format == PixelFormat::Rg8) return {GL_RG8, 2};
  return {GL_R8, 1};
}

// Acts on the texture that is bound at the time, so the caller binds it first.
void SetSampling(TextureOptions options) {
  const GLint magnify = options.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  // Blending two mipmaps would nearly double the cost of a frame on the software rasteriser.
  const GLint minify = options.filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
  const GLint wrap = options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The AND of all alpha bytes is 255 only if each of them is, so a single translucent pixel is
// enough to give false.
bool AreOpaque(const std::vector<std::uint8_t>& pixels) {
  int common = Full;
  for (std::size_t at = Alpha; at < pixels.size(); at += Bitmap::BytesPerPixel) common &= pixels[at];
  return common == Full;
}

// The device counts rows from the bottom.
void CopyRowsFromBottom(const Bitmap& bitmap, int first, int count, std::vector<std::uint8_t>& pixels) {
  // For a picture of 100 rows, a `first` of 0 and a `count` of 32 copy rows 99 down to 68.
  pixels.clear();
  for (int y = bitmap.size.y - first; count-- > 0; --y) pixels.insert(pixels.end(), bitmap.Row(y - 1), bitmap.Row(y));
}

void FlipRows(Bitmap& bitmap) {
  for (int top = 0, bottom = bitmap.size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(bitmap.Row(top), bitmap.Row(top + 1), bitmap.Row(bottom));
  }
}

// Adding half the divisor rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
void Premultiply(std::vector<std::uint8_t>& pixels) {
  for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += Bitmap::BytesPerPixel) {
    for (int channel = 0; channel < Alpha; ++channel)
      pixel[channel] = (pixel[channel] * pixel[Alpha] + Full / 2) / Full;
  }
}

// Undoes Premultiply as far as 8 bits allow: 100 at alpha 128 comes back as 199, not 200. Blending
// can leave a channel above its alpha, and the limit of 255 keeps that from wrapping round. Pixels
// with alpha 0 have no colour to recover and stay as they are.
void Unpremultiply(std::vector<std::uint8_t>& pixels) {
  for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += Bitmap::BytesPerPixel) {
    const int alpha = pixel[Alpha];
    if (alpha == 0 || alpha == Full) continue;
    for (int channel = 0; channel < Alpha; ++channel) {
      pixel[channel] = std::min((pixel[channel] * Full + alpha / 2) / alpha, Full);
    }
  }
}

// Works in place, which is possible because the byte written never lies beyond the one being read.
void KeepOnlyAlpha(std::vector<std::uint8_t>& pixels) {
  const std::size_t count = pixels.size() / Bitmap::BytesPerPixel;
  for (std::size_t index = 0; index < count; ++index) pixels[index] = pixels[index * Bitmap::BytesPerPixel + Alpha];
  pixels.resize(count);
}

// Appends a strip of rows at half the size. An odd row or column at the end is left out, and a single one is kept.
void AppendHalved(const std::vector<std::uint8_t>& pixels, Vec2Int size, std::vector<std::uint8_t>& halved) {
  constexpr int Pixel = Bitmap::BytesPerPixel;
  const Vec2Int half = glm::max(size / 2, 1);
  // Distances in bytes to the neighbouring pixel and row. Where a side is a single pixel the
  // distance is 0, so the average counts that pixel twice instead of reading past the end.
  const int right = size.x > 1 ? Pixel : 0;
  const int up = size.y > 1 ? size.x * Pixel : 0;
  halved.resize(halved.size() + half.x * half.y * Pixel);
  std::uint8_t* to = halved.data() + halved.size() - half.x * half.y * Pixel;
  for (int y = 0; y < half.y; ++y) {
    const std::uint8_t* from = pixels.data() + 2 * y * up;
    for (int x = 0; x < half.x; ++x, from += 2 * Pixel) {
      for (int at = 0; at < Pixel; ++at)
        *to++ = (from[at] + from[at + right] + from[at + up] + from[at + up + right] + 2) / 4;
    }
  }
}

// Of the bound texture, from the pixels of its second level. The driver could make them, but the software rasteriser
// first spends longer on building a shader for that than on all the rest of the first frame.
void UploadMipmaps(std::vector<std::uint8_t> pixels, Vec2Int size) {
  for (int level = 1;; ++level, size = glm::max(size / 2, 1)) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Checked before halving, because half of 1 x 1 is 1 x 1 again and the loop would not end. A
    // second level of 4 x 2 is followed by 2 x 1 and 1 x 1.
    if (size == Vec2Int{1}) return;
    // The old level moves into a temporary that lasts for the call, which leaves `pixels` empty to
    // receive the next one.
    AppendHalved(std::exchange(pixels, {}), size, pixels);
  }
}

}  // namespace

TexturePtr Texture::FromBitmap(const Bitmap& bitmap, TextureOptions options) {
  auto texture = Create(bitmap.size, PixelFormat::Rgba8, options);
  if (texture) texture->Upload(bitmap);
  return texture;
}

TexturePtr Texture::Create(Vec2Int size, PixelFormat format, TextureOptions options) {
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Graphics::Device().maxTextureSize) {
    Log::Error("The device cannot hold a texture of {} x {} pixels", size.x, size.y);
    return nullptr;
  }
  return TexturePtr{new Texture{size, format, options}};
}

Texture::Texture(Vec2Int size, PixelFormat format, TextureOptions options)
    : size(size),
      format(format),
      mipmapped(options.filter == TextureFilter::Mipmapped),
      statistics(Global<gl::Counters>().statistics) {
  // One level for each halving down to a single pixel: 300 x 200 has a bit width of 9, for widths
  // 300, 150, 75, 37, 18, 9, 4, 2 and 1.
  const int levels = mipmapped ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
  glBindTexture(GL_TEXTURE_2D, object.Name());
  glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(format).internalFormat, size.x, size.y);
  SetSampling(options);
  // The alpha is stored in the red channel. Reading the other three from it as well gives white
  // already multiplied by that alpha.
  if (format == PixelFormat::Alpha8) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  statistics->textureBytes += Bytes();
}

Texture::~Texture() {
  statistics->textureBytes -= Bytes();
}

void Texture::Upload(const Bitmap& bitmap, Vec2Int bottomLeft) {
  const bool alphaOnly = format == PixelFormat::Alpha8;
  glBindTexture(GL_TEXTURE_2D, object.Name());
  // Rows of single bytes are packed without padding, while the default alignment of 4 would
  // misread any width that is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

  // Only a bitmap as large as the texture holds all that the smaller levels need. After any other
  // upload to a mipmapped texture they are marked stale and left to BindAsSource.
  const bool makesMipmaps = mipmapped && !alphaOnly && bitmap.size == size && size != Vec2Int{1};
  bool uploadIsOpaque = true;
  std::vector<std::uint8_t> strip;
  std::vector<std::uint8_t> halved;
  if (makesMipmaps) halved.reserve(bitmap.pixels.size() / 4);
  for (int first = 0; first < bitmap.size.y; first += RowsPerStrip) {
    const int rows = std::min(RowsPerStrip, bitmap.size.y - first);
    CopyRowsFromBottom(bitmap, first, rows, strip);
    // Once one strip is translucent, the later ones are premultiplied without a look at their
    // alpha. Earlier strips need no second pass, since alpha 255 leaves colours unchanged.
    uploadIsOpaque = uploadIsOpaque && AreOpaque(strip);
    if (alphaOnly) {
      KeepOnlyAlpha(strip);
    } else if (!uploadIsOpaque) {
      Premultiply(strip);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, bottomLeft.x, bottomLeft.y + first, bitmap.size.x, rows,
                    alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    // Strips are halved separately, which matches halving the whole because RowsPerStrip is even.
    // With 33 rows the last strip adds a 17th row to a level of 16, which lies past the end of
    // what is uploaded.
    if (makesMipmaps) AppendHalved(strip, {size.x, rows}, halved);
  }
  if (makesMipmaps) UploadMipmaps(std::move(halved), glm::max(size / 2, 1));
  // An opaque upload to a part proves nothing about the rest, so the flag then stays true only if
  // it was true before.
  opaque = uploadIsOpaque && (opaque || bitmap.size == size);
  mipmapsStale = mipmapped && !makesMipmaps;
}

void Texture::CopyFrom(const Texture& source, Vec2Int bottomLeft) {
  CopyFrom(source, bottomLeft, source.size);
}

void Texture::CopyFrom(const Texture& source, Vec2Int bottomLeft, Vec2Int size) {
  // The device copies from the bound framebuffer, so this replaces the current render target. Bind
  // that target again before drawing on.
  source.BindFramebuffer();
  glBindTexture(GL_TEXTURE_2D, object.Name());
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, bottomLeft.x, bottomLeft.y, 0, 0, size.x, size.y);
  opaque = opaque && source.opaque;
  mipmapsStale = mipmapped;
}

Bitmap Texture::ReadPixels() const {
  Bitmap bitmap = Bitmap::Filled(size);
  BindFramebuffer();
  // Whatever was bound as the target is displaced here too.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  FlipRows(bitmap);
  Unpremultiply(bitmap.pixels);
  return bitmap;
}

// Leaves `unit` active, so a later glBindTexture from elsewhere changes the texture of that unit.
void Texture::BindAsSource(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, object.Name());
  if (std::exchange(mipmapsStale, false)) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::BindAsTarget() {
  BindFramebuffer();
  glViewport(0, 0, size.x, size.y);
  // The draws that follow are not seen here, so both flags assume the worst from the moment of
  // binding.
  opaque = false;
  mipmapsStale = mipmapped;
}

// The framebuffer is made on first use, as many textures are never drawn into or read. The
// attachment belongs to the framebuffer object and is therefore made once.
void Texture::BindFramebuffer() const {
  const bool isNew = !framebuffer;
  if (isNew) framebuffer.emplace();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer->Name());
  if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object.Name(), 0);
}

std::size_t Texture::Bytes() const {
  // Widened before multiplying, so that large sizes do not overflow an int. Each smaller level has
  // about a quarter of the pixels, and 1 + 1/4 + 1/16 and so on approaches 4/3.
  const std::size_t largestLevel = static_cast<std::size_t>(size.x) * size.y * StorageOf(format).bytesPerPixel;
  return mipmapped ? largestLevel * 4 / 3 : largestLevel;
}

}  // namespace engine
