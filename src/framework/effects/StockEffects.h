#pragma once

#include "framework/repositories/EffectRepository.h"

namespace tesselko {

// The game's effects, sized for a canvas:
//
//   "snap"       a small ring of stars
//   "good"       a word of praise
//   "excellent"  a greater one
//   "great"      a burst of confetti
EffectRepository StockEffects();

}  // namespace tesselko
