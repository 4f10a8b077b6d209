/*
 * Brings each accepted form to eight digits, reads them as one number and drops the lowest byte,
 * the text's own alpha.
 */
#include "framework/util/ColorUtils.h"

#include <charconv>
#include <string>

#include "engine/core/Math.h"

namespace tesselko::ColorUtils {

Color ParseHexColor(std::string_view hex, float alpha) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  const bool isShort = hex.size() == 3 || hex.size() == 4;
  std::string digits;
  // "F80" becomes "FF8800" here, and "FF8800FF" after the next step.
  for (const char digit : hex) digits.append(isShort ? 2 : 1, digit);
  if (digits.size() == 6) digits += "FF";

  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return Color::White();
  return Color::Hex(rgba >> 8, Clamp01(alpha));
}

}  // namespace tesselko::ColorUtils
