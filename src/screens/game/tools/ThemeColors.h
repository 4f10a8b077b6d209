#pragma once

#include <optional>

#include "Tesselko.h"
#include "engine/core/Color.h"
#include "engine/gfx/Sprite.h"

// How the strip under the tray gets its colour from a theme's picture.
namespace tesselko::ThemeColors {

// The mean colour, weighted by alpha. None for no sprite, and for one that is all but transparent.
std::optional<Color> TrySampleSpriteColor(const Sprite& sprite);

// A darker and greyer shade of `source`: much darker for a dark one, only just for a light one.
Color CreateBottomColor(Color source);

}  // namespace tesselko::ThemeColors
