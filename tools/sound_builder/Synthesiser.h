#pragma once

#include <span>
#include <string>
#include <vector>

#include "sound_builder/SoundRecipe.h"

namespace tesselko::sound {

constexpr int SampleRate = 48'000;

// Mono, within -1..1, and the same every time. Throws std::invalid_argument for an unknown voice or a silent recipe.
std::vector<float> Synthesise(const SoundRecipe& recipe);
// A 16-bit PCM file.
std::string EncodeWav(std::span<const float> samples);

}  // namespace tesselko::sound
