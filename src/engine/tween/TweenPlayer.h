#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

// Plays every tween that is not part of a sequence.
class TweenPlayer {
public:
  static TweenPlayer& Get();

  Tween Play(std::shared_ptr<TweenState> state);
  std::vector<std::shared_ptr<TweenState>> PlayingOn(const Trackable& target) const;
  // For the main loop, after the components' Update.
  void Update();

private:
  std::vector<std::shared_ptr<TweenState>> playing;
};

}  // namespace engine
