#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextImage.h"
#include "engine/text/TextStyle.h"

namespace engine {

// Turns one text into pixels and keeps them, in atlas pages shared with other labels. Main thread only.
class Label {
public:
  // The natural size in units: wrapped at `maxWidth` when the style wraps, and never shrunk.
  static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = Infinity);
  // A tag such as "ja" or "zh-TW". It picks among the regional forms of Chinese characters, for every label.
  static void SetLanguage(std::string_view tag);

  // Wraps, shrinks and aligns the text in a box. Call it whenever the label is drawn, which costs next to nothing
  // while the arguments stay the same. The result lasts until any label is rendered again. A copy stays correct, but
  // keeps its whole page alive.
  const TextImage& Render(std::string_view text, const TextStyle& style, Vec2 boxSize, float pixelsPerUnit);
  // What Render last gave, for as long as that lasts.
  const TextImage& Image() const;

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
  // Null when there is nothing to draw. The atlas takes its texture away when it gives up the page.
  std::shared_ptr<TextImage> image;
};

}  // namespace engine
