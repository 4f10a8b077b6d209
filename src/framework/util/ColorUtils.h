#pragma once

#include <string_view>

#include "Tesselko.h"
#include "engine/core/Color.h"

namespace tesselko::ColorUtils {

// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without "#", and gives it `alpha` in place of its own. Anything else
// is opaque white.
Color ParseHexColor(std::string_view hex, float alpha = 1);

}  // namespace tesselko::ColorUtils
