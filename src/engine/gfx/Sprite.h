#pragma once

#include <string_view>

#include "engine/core/Rect.h"
#include "engine/gfx/Texture.h"

namespace engine {

// A part of a texture. A default sprite is "none".
struct Sprite {
  TexturePtr texture;
  Rect uv = UnitRect;
  // As designed, in canvas units.
  Vec2 size;
  // The margins that keep their size when the sprite is drawn sliced, in canvas units.
  Insets border;

  // The art built from assets/art/<name>.svg, as in Load("common/star"). A missing one is logged and gives none.
  static Sprite Load(std::string_view name);
  // The whole of `texture`, one unit to a pixel; none for null.
  static Sprite FromTexture(TexturePtr texture);

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
