/*
 * Holds a colour as four floats and computes on them channel by channel, alpha included. Nothing
 * is clamped, so sums and differences can leave 0..1.
 */
#pragma once

#include <cstdint>

namespace engine {

// sRGB with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  // A default colour is opaque black, unlike Clear.
  float a = 1;

  // Hex(0x2F7DF6)
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    // For 0x2F7DF6 red is 0x2F, so 47 / 255, about 0.18.
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Fades alpha too; use WithAlpha to change opacity alone.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
