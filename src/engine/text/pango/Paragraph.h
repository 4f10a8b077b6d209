#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/gfx/Bitmap.h"
#include "engine/text/pango/Fonts.h"

namespace engine::pango {

enum class Breaks { BetweenWords, AlsoInsideWords };

// A shaped text, broken into lines. Lengths are in ems.
class Paragraph {
public:
  struct Picture {
    // Only its alpha counts. Empty when the text leaves no mark.
    Bitmap coverage;
    // Pixels from the box's bottom left.
    Vec2Int bottomLeft;
  };

  // Lines start out broken only where the text says so.
  Paragraph(std::string_view text, const TextStyle& style);

  void Wrap(float width, Breaks breaks);
  Vec2 Size() const;
  // Whether the whole text became a single mark one em wide, as an icon's name does.
  bool IsIcon() const;

  // Aligned in a box of `boxPixels`, which it may overflow.
  Picture Draw(float pixelsPerEm, Vec2 boxPixels) const;

private:
  struct Line {
    PangoLayoutLine* glyphs = nullptr;
    float width = 0;
    // From the left end of the baseline, y up.
    Rect ink;
  };

  void CollectLines();
  Vec2 LineStart(std::size_t index, float pixelsPerEm, Vec2 boxPixels) const;

  TextStyle style;
  Owned<PangoLayout> layout;
  std::vector<Line> lines;
  float linePitch = 0;
};

}  // namespace engine::pango
