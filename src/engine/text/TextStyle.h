#pragma once

namespace engine {

// Characters that a face lacks come from the Noto faces.
enum class FontFace {
  Body,
  // Rounded, for titles, numbers and buttons.
  Display,
  // The text is an icon's name, such as "settings".
  Icons,
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  FontFace face = FontFace::Body;
  // The height of an em, in canvas units.
  float size = 40;
  bool bold = false;
  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // Breaks lines at the box's width.
  bool wrap = true;
  // Text that does not fit its box is made smaller, down to this share of `size`. 1 never shrinks.
  float minShrink = 0.5f;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
