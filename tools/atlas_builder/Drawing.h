#pragma once

#include <string_view>

#include "engine/core/Rect.h"

namespace tesselko::art {

// What the root element of an SVG file says about it (see assets/art/README.md).
struct Drawing {
  engine::Vec2 size;
  engine::Insets border;
  bool repeats = false;

  // Throws when an attribute is missing or makes no sense.
  static Drawing Parse(std::string_view svg);

  bool NeedsOwnTexture() const;
  engine::Vec2Int PixelSize() const;
};

}  // namespace tesselko::art
