/*
 * Forwards each call on a handle to the state it points to weakly. Every method locks that pointer
 * first, so once the state is freed the setters do nothing and the queries answer false or zero.
 * Setters return the handle itself, which keeps a chain going either way.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  if (const auto tween = state.lock()) tween->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(Seconds delay) {
  if (const auto tween = state.lock()) tween->delay = std::max(delay, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (const auto tween = state.lock()) {
    // 0 becomes a single play, while a negative count passes through and means endless.
    tween->loops = count == 0 ? 1 : count;
    tween->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (const auto tween = state.lock()) tween->unscaledTime = unscaled;
  return *this;
}

Tween& Tween::OnUpdate(const Trackable& owner, std::function<void()> callback) {
  if (const auto tween = state.lock(); tween && callback) tween->updated.Connect(owner, std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(const Trackable& owner, std::function<void()> callback) {
  if (const auto tween = state.lock(); tween && callback) tween->completed.Connect(owner, std::move(callback));
  return *this;
}

bool Tween::IsActive() const {
  const auto tween = state.lock();
  return tween && tween->IsActive();
}

Seconds Tween::Elapsed() const {
  const auto tween = state.lock();
  // `elapsed` includes the delay: with a delay of 0.5, an elapsed 0.3 gives 0 and 0.75 gives 0.25.
  return tween ? std::max(tween->elapsed - tween->delay, 0.0f) : 0.0f;
}

void Tween::Kill() {
  if (const auto tween = state.lock()) tween->over = true;
}

void Tween::Complete() {
  if (const auto tween = state.lock()) tween->Complete();
}

}  // namespace engine
