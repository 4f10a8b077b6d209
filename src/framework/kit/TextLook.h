/*
 * Pairs a text style with a colour and derives variants by value, so the look a chain starts from
 * stays as it was. Changes to the style go through With, and since all of it is constexpr, named
 * looks can be built from one another as constants.
 */
#pragma once

#include "Tesselko.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

namespace tesselko {

// A text style with its colour. Each function gives a changed copy: Theme::Heading.Left().Tinted(Theme::Accent).
struct TextLook {
  TextStyle style;
  Color color;

  // T is deduced from both arguments, so the value must have exactly the member's type.
  template <class T>
  constexpr TextLook With(T TextStyle::* member, T value) const {
    TextLook changed = *this;
    changed.style.*member = value;
    return changed;
  }

  constexpr TextLook Tinted(Color value) const { return {style, value}; }
  constexpr TextLook Sized(float units) const { return With(&TextStyle::size, units); }
  constexpr TextLook Bold() const { return With(&TextStyle::bold, true); }
  constexpr TextLook Left() const { return With(&TextStyle::align, HorizontalAlign::Left); }
  constexpr TextLook Right() const { return With(&TextStyle::align, HorizontalAlign::Right); }
  constexpr TextLook Top() const { return With(&TextStyle::verticalAlign, VerticalAlign::Top); }
  // Shrinks without first wrapping.
  constexpr TextLook OneLine() const { return With(&TextStyle::wrap, false); }
};

}  // namespace tesselko
