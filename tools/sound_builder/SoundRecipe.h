/*
 * Holds the data that Synthesise turns into samples: a list of strikes and the settings for their
 * whole mix. Members shows each field to a visitor by name and by reference, so a new field must
 * be added there too.
 */
#pragma once

#include <string>
#include <vector>

// assets/sounds/README.md says what the members mean.
namespace tesselko::sound {

struct Strike {
  std::string voice;
  std::vector<float> hertz;
  float at = 0;
  float every = 0;
  float ring = 0.2f;
  float attack = 0.002f;
  float glide = 1;
  float gain = 1;

  void Members(auto& member) {
    member("voice", voice);
    member("hertz", hertz);
    member("at", at);
    member("every", every);
    member("ring", ring);
    member("attack", attack);
    member("glide", glide);
    member("gain", gain);
  }
};

struct SoundRecipe {
  float peak = 0.5f;
  float echo = 0;
  std::vector<Strike> strikes;

  void Members(auto& member) {
    member("peak", peak);
    member("echo", echo);
    member("strikes", strikes);
  }
};

}  // namespace tesselko::sound
