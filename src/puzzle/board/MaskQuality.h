#pragma once

#include "Tesselko.h"
#include "engine/core/Math.h"

namespace tesselko {

// How finely a puzzle's masks are drawn.
struct MaskQuality {
  // Memory sizes of 0 or less mean that the device does not say.
  struct Device {
    int systemMemoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;
    int maxTextureSize = 0;
  };

  Vec2Int maxMaskTextureSize;
  // Pixels along one mask cell.
  int pixelResolution = 0;

  static MaskQuality For(const Device& device, Vec2Int boardCells);
  // On the device the game runs on.
  static MaskQuality ForThisDevice(Vec2Int boardCells);
};

}  // namespace tesselko
