#pragma once

#include <cstdint>

#include "Tesselko.h"
#include "engine/core/Random.h"
#include "support/Hand.h"

namespace tesselko {

// Plays at random, through touches only. It mostly aims at real controls, and often acts again before the screen has
// come to rest. It keeps nothing of the game, so it may outlive a launch.
class Monkey {
public:
  explicit Monkey(std::uint64_t seed) : random(seed) {}

  void Act(HeadlessHost& host);
  // Closes, answers and leaves whatever is open. False when that does not lead to the home tab.
  [[nodiscard]] bool GoHome(HeadlessHost& host);

private:
  void PlayPuzzle(HeadlessHost& host);
  void Gesture(Hand& hand);
  void TapAnyControl(Hand& hand);
  Vec2 AnyPoint();

  Random random;
};

}  // namespace tesselko
