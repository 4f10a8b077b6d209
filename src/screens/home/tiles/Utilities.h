/*
 * Works out how long a tile waits before it loads and before it shows. The wait grows along the
 * row and down the list, and is cut for a texture in the cache.
 */
#pragma once

// Staggered delays, in milliseconds, for the tiles of a list.
namespace tesselko::Utilities {

struct AppearDelays {
  float loadDelay = 0;
  float showDelay = 0;
};

constexpr float RowDelayMs = 50;

constexpr AppearDelays CalculateDelay(bool isCacheTexture, int itemCountPerRow, int rowIndex, int columnIndex) {
  constexpr float FirstDelayMs = 100;
  constexpr float TileDelayMs = 30;
  constexpr float ShowAfterLoadMs = 50;
  constexpr float CachedSpeedUp = 10;
  // With two tiles to a row, row 1 and column 1 give 50 + 100 + 3 * 30 = 240 to load and 290 to
  // show, or 24 and 29 when cached. The result is never 0 for indexes from 0 up.
  const float delay = rowIndex * RowDelayMs + FirstDelayMs + (rowIndex * itemCountPerRow + columnIndex) * TileDelayMs;
  const float speed = isCacheTexture ? CachedSpeedUp : 1;
  return {delay / speed, (delay + ShowAfterLoadMs) / speed};
}

constexpr float CalculateDelay(bool isCacheTexture, int columnIndex) {
  return isCacheTexture ? 0 : columnIndex * RowDelayMs;
}

}  // namespace tesselko::Utilities
