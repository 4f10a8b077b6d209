#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/gl/Object.h"

namespace engine {

namespace Graphics {
struct Statistics;
}

enum class PixelFormat {
  Rgba8,
  Rg8,
  R8,
  // One channel, which shaders read as white with that alpha.
  Alpha8,
};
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
  // Both log a size that is empty or beyond the device's limit, and give null.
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

  // Known to hide whatever it is drawn over.
  bool IsOpaque() const { return opaque; }

  // Replaces the pixels of an Rgba8 or Alpha8 texture from `bottomLeft` on.
  void Upload(const Bitmap& bitmap, Vec2Int bottomLeft = {});
  // The same for any format, with the pixels of another texture of that format: all of them, or those of its bottom
  // left `size`.
  void CopyFrom(const Texture& source, Vec2Int bottomLeft);
  void CopyFrom(const Texture& source, Vec2Int bottomLeft, Vec2Int size);
  Bitmap ReadPixels() const;

  // For the drawing code of this folder.
  void BindAsSource(int unit) const;
  void BindAsTarget();

private:
  Texture(Vec2Int size, PixelFormat format, TextureOptions options);

  void BindFramebuffer() const;
  std::size_t Bytes() const;

  Vec2Int size;
  PixelFormat format;
  bool mipmapped;
  bool opaque = false;
  std::shared_ptr<Graphics::Statistics> statistics;
  gl::Object<gl::Kind::Texture> object;
  // Both are brought up to date when they are needed.
  mutable std::optional<gl::Object<gl::Kind::Framebuffer>> framebuffer;
  mutable bool mipmapsStale = false;
};

}  // namespace engine
