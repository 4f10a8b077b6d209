/*
 * Makes, reads, crops and resamples pixel buffers. Filled allocates the result for both Cropped
 * and Resized, so negative sizes are dealt with there. Resizing works out per axis which source
 * pixels feed each new pixel, then blends rows and after them columns, keeping colours multiplied
 * by alpha until the bytes are written.
 */
#include "engine/gfx/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr float CubicRadius = 2.0f;

// The cubic kernel dips below zero, so a blend can overshoot the byte range and has to be clamped.
// Adding 0.5 rounds to the nearest, and 255.5 still truncates to 255.
std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(Clamp(value, 0.0f, 255.0f) + 0.5f);
}

float CatmullRom(float distance) {
  const float x = std::abs(distance);
  if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
  return x < CubicRadius ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

// The run of source pixels that makes one new pixel along an axis.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> TapsFor(int oldLength, int newLength) {
  const float step = static_cast<float>(oldLength) / newLength;
  // Shrinking widens the kernel so that no source pixel is skipped; enlarging keeps its natural
  // width.
  const float spread = std::max(step, 1.0f);
  std::vector<Taps> all(newLength);
  for (int index = 0; index < newLength; ++index) {
    // Lines up pixel middles. From 8 pixels to 4, step and spread are 2 and the first centre is
    // 0.5, so its taps would run from -3 to 4 and are cut to 0 to 4.
    const float center = (index + 0.5f) * step - 0.5f;
    const int last = std::min(FloorToInt(center + CubicRadius * spread), oldLength - 1);
    Taps& taps = all[index];
    taps.first = std::max(CeilToInt(center - CubicRadius * spread), 0);
    float total = 0;
    for (int source = taps.first; source <= last; ++source) {
      total += taps.weights.emplace_back(CatmullRom((source - center) / spread));
    }
    // Taps cut off at an edge leave a sum other than 1, which would change the brightness there.
    for (float& weight : taps.weights) weight /= total;
  }
  return all;
}

// Colours are weighted by their alpha, or those of unseen pixels would bleed into their neighbours.
void AddWeightedRow(const std::uint8_t* row, float weight, std::vector<Vec4>& sums) {
  for (Vec4& sum : sums) {
    sum += Vec4{row[0], row[1], row[2], 1} * (weight * row[3]);
    row += Bitmap::BytesPerPixel;
  }
}

}  // namespace

Bitmap Bitmap::Filled(Vec2Int size, Color color) {
  Bitmap bitmap{glm::max(size, 0)};
  bitmap.pixels.resize(bitmap.RowBytes() * bitmap.size.y);
  if (color == Color::Clear()) return bitmap;

  const std::array pixel{ToByte(color.r * 255), ToByte(color.g * 255), ToByte(color.b * 255), ToByte(color.a * 255)};
  for (std::size_t at = 0; at < bitmap.pixels.size(); at += BytesPerPixel) {
    std::memcpy(&bitmap.pixels[at], pixel.data(), BytesPerPixel);
  }
  return bitmap;
}

Color Bitmap::At(Vec2Int position) const {
  const std::uint8_t* pixel = Row(position.y) + position.x * BytesPerPixel;
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Bitmap Bitmap::Cropped(Vec2Int topLeft, Vec2Int croppedSize) const {
  // Both ends are clipped: a start of -2 and a length of 5 leave columns 0 to 2. A start past the
  // far edge gives a negative length, which Filled turns into 0.
  const Vec2Int from = glm::max(topLeft, 0);
  Bitmap cropped = Filled(glm::min(topLeft + croppedSize, size) - from);
  if (cropped.IsEmpty()) return {};
  for (int y = 0; y < cropped.size.y; ++y) {
    std::memcpy(cropped.Row(y), Row(from.y + y) + from.x * BytesPerPixel, cropped.RowBytes());
  }
  return cropped;
}

Bitmap Bitmap::Resized(Vec2Int newSize) const {
  if (newSize == size) return *this;
  Bitmap resized = Filled(newSize);
  if (IsEmpty() || resized.IsEmpty()) return resized;

  const auto columns = TapsFor(size.x, newSize.x);
  const auto rows = TapsFor(size.y, newSize.y);
  std::vector<Vec4> blendedRow(size.x);
  std::uint8_t* out = resized.pixels.data();
  for (const Taps& row : rows) {
    std::ranges::fill(blendedRow, Vec4{});
    for (int y = row.first; const float weight : row.weights) AddWeightedRow(Row(y++), weight, blendedRow);

    for (const Taps& column : columns) {
      Vec4 sum;
      for (int x = column.first; const float weight : column.weights) sum += blendedRow[x++] * weight;
      // Undoes the weighting by alpha. Negative weights can bring the summed alpha to zero or
      // below, and such a pixel becomes transparent black.
      const float perAlpha = sum.a > 0 ? 1 / sum.a : 0;
      for (const float channel : {sum.r * perAlpha, sum.g * perAlpha, sum.b * perAlpha, sum.a}) {
        *out++ = ToByte(channel);
      }
    }
  }
  return resized;
}

}  // namespace engine
