#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Rect.h"
#include "engine/gfx/Texture.h"
#include "engine/text/TextStyle.h"

namespace engine {

struct LabelSlot;

// A text as one quad: white with its coverage as alpha, so that the vertex colour tints it.
struct TextImage {
  // Null when there is nothing to draw.
  TexturePtr texture;
  Rect uv;
  // In the box's units, from the box's bottom left. It spans a whole number of pixels, and is sharpest when its
  // corner is drawn on a pixel boundary.
  Rect bounds;
};

// Turns one text into pixels and keeps them, in atlas pages shared with other labels. Main thread only.
class Label {
public:
  // The natural size in units: wrapped at `maxWidth` when the style wraps, and never shrunk.
  static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = Infinity);
  // A tag such as "ja" or "zh-TW". It picks among the regional forms of Chinese characters, for every label.
  static void SetLanguage(std::string_view tag);

  // Wraps, shrinks and aligns the text in a box. Call it in every frame that draws the label: the result is good
  // until that frame ends, and costs next to nothing while the arguments stay the same.
  const TextImage& Render(std::string_view text, const TextStyle& style, Vec2 boxSize, float pixelsPerUnit);

private:
  struct Request {
    std::string text;
    TextStyle style;
    Vec2 boxSize;
    float pixelsPerUnit = 0;
    int languageVersion = 0;
  };

  void Redraw();

  Request request;
  std::shared_ptr<LabelSlot> slot;
  TextImage image;
};

}  // namespace engine
