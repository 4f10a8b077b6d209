#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Pixels in memory: 8-bit RGBA with straight alpha, top row first as in picture files. Any thread may use one.
// Positions count from the top left.
struct Bitmap {
  static constexpr int BytesPerPixel = 4;

  Vec2Int size;
  std::vector<std::uint8_t> pixels;

  static Bitmap Filled(Vec2Int size, Color color = Color::Clear());

  bool IsEmpty() const { return pixels.empty(); }
  std::size_t RowBytes() const { return static_cast<std::size_t>(size.x) * BytesPerPixel; }
  std::uint8_t* Row(int y) { return pixels.data() + y * RowBytes(); }
  const std::uint8_t* Row(int y) const { return pixels.data() + y * RowBytes(); }
  Color At(Vec2Int position) const;

  // What lies outside the bitmap is left out.
  Bitmap Cropped(Vec2Int topLeft, Vec2Int croppedSize) const;
  // Bicubic, and free of aliasing however far it shrinks.
  Bitmap Resized(Vec2Int newSize) const;

  bool operator==(const Bitmap&) const = default;
};

}  // namespace engine
