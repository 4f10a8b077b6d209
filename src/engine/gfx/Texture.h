#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/gfx/Bitmap.h"

namespace engine {

enum class PixelFormat { Rgba8, Rg8, R8 };
enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

struct TextureOptions {
  TextureFilter filter = TextureFilter::Linear;
  TextureWrap wrap = TextureWrap::Clamp;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// Pixels on the graphics device, released with their last owner. Texture coordinates count from the picture's
// bottom left. Any texture can be drawn into (see Graphics.h). Main thread only.
class Texture {
public:
  static TexturePtr FromBitmap(const Bitmap& bitmap, TextureOptions options = {});
  // Its contents are undefined until it is drawn into or uploaded to.
  static TexturePtr Create(Vec2Int size, PixelFormat format = PixelFormat::Rgba8, TextureOptions options = {});

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  Vec2Int Size() const { return size; }
  int Width() const { return size.x; }
  int Height() const { return size.y; }
  PixelFormat Format() const { return format; }

  // Replaces the pixels of an RGBA texture from `bottomLeft` on.
  void Upload(const Bitmap& bitmap, Vec2Int bottomLeft = {});
  Bitmap ReadPixels() const;

private:
  Texture(Vec2Int size, PixelFormat format, TextureOptions options);

  Vec2Int size;
  PixelFormat format;
};

}  // namespace engine
