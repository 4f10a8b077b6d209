#include "engine/tween/TweenPlayer.h"

#include "engine/core/Global.h"
#include "engine/core/Guarded.h"

namespace engine {

TweenPlayer& TweenPlayer::Get() {
  return Global<TweenPlayer>();
}

Tween TweenPlayer::Play(std::shared_ptr<TweenState> state) {
  return Tween{playing.emplace_back(std::move(state))};
}

std::vector<std::shared_ptr<TweenState>> TweenPlayer::PlayingOn(const Trackable& target) const {
  std::vector<std::shared_ptr<TweenState>> found;
  for (const auto& state : playing) {
    if (state->target == target.GetLife() && state->IsActive() && !state->inSequence) found.push_back(state);
  }
  return found;
}

void TweenPlayer::Update() {
  // By index: callbacks start tweens, which first move in the next frame.
  for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
    TweenState& state = *playing[i];
    if (state.inSequence) continue;
    try {
      state.Seek(state.elapsed + (state.unscaledTime ? Time::UnscaledDelta() : Time::Delta()));
    } catch (...) {
      // Left alive it would throw again on every frame.
      state.over = true;
      ReportUncaught(std::current_exception());
    }
  }
  std::erase_if(playing, [](const auto& state) { return state->inSequence || !state->IsActive(); });
}

}  // namespace engine
