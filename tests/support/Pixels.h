#pragma once

#include <gmock/gmock.h>

#include "engine/core/Color.h"

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out) {
  *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

// Within what rounding to bytes, filtering and compression do to a flat colour.
MATCHER_P(LooksLike, expected, "") {
  constexpr float Tolerance = 0.03f;
  const Color gap = arg - expected;
  return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) <= Tolerance;
}

}  // namespace engine
