/*
 * Picks the mask texture size and the pixels per cell from the device's memory, its texture limit
 * and the board's size, with a smaller texture for weak devices.
 */
#include "puzzle/board/MaskQuality.h"

#include <algorithm>

#include "engine/gfx/Graphics.h"
#include "engine/platform/Device.h"

namespace tesselko {
namespace {

constexpr int LowEndGraphicsMegabytes = 512;
constexpr int LowEndSystemMegabytes = 3072;
constexpr int LowEndTexturePixels = 4096;
constexpr int HighEndTexturePixels = 8192;

bool IsLowEnd(const MaskQuality::Device& device) {
  // An unreported memory size does not count as low, but a texture limit of 0 does, since it is
  // compared directly.
  const auto isAtMost = [](int reported, int limit) { return reported > 0 && reported <= limit; };
  return isAtMost(device.graphicsMemoryMegabytes, LowEndGraphicsMegabytes) ||
         isAtMost(device.systemMemoryMegabytes, LowEndSystemMegabytes) || device.maxTextureSize <= LowEndTexturePixels;
}

// The limits are inclusive: 12 by 12 cells make 144 pieces and get 400.
int HighEndPixelResolution(int pieceCount) {
  if (pieceCount >= 225) return 336;
  if (pieceCount >= 144) return 400;
  if (pieceCount >= 100) return 480;
  return 672;
}

}  // namespace

MaskQuality MaskQuality::For(const Device& device, Vec2Int boardCells) {
  // A board of 20 by 30 cells gets 4096 / 30 = 136 pixels.
  if (IsLowEnd(device)) {
    // As fine as one texture allows.
    return {Vec2Int(LowEndTexturePixels), std::max(1, LowEndTexturePixels / std::max(boardCells.x, boardCells.y))};
  }
  return {Vec2Int(HighEndTexturePixels), HighEndPixelResolution(boardCells.x * boardCells.y)};
}

MaskQuality MaskQuality::ForThisDevice(Vec2Int boardCells) {
  return For({.systemMemoryMegabytes = engine::Device::Info().memoryMegabytes,
              .graphicsMemoryMegabytes = Graphics::Device().memoryMegabytes,
              .maxTextureSize = Graphics::Device().maxTextureSize},
             boardCells);
}

}  // namespace tesselko
