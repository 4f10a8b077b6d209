#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Wait.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenState;

enum class LoopType { Restart, Yoyo };

// A running animation, made by the functions of Tweens.h or as a Sequence. It plays whether or not this handle is
// kept, on a hidden node too, until it ends, is killed or its target dies. It reads its start value when it
// begins to move, and the ease is OutQuad unless set. A handle to one that is over does nothing.
//
//   TweenScale(card, 1.0f, PopTime).SetEase(Ease::OutBack).OnComplete(*this, [this] { ... });
//   co_await Fade(*cover, 0.0f, FadeTime);
class Tween {
public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(Seconds delay);
  // `count` plays in all; with Yoyo every second one runs backward.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetUnscaledTime(bool unscaled = true);
  // The callbacks are dropped when `owner` dies. A killed tween does not complete.
  Tween& OnUpdate(const Trackable& owner, std::function<void()> callback);
  Tween& OnComplete(const Trackable& owner, std::function<void()> callback);

  bool IsActive() const;
  // Since the delay ended, loops included.
  Seconds Elapsed() const;

  // Stops it where it is.
  void Kill();
  // Jumps to the end and runs the completion callback. An endless tween is only killed.
  void Complete();

  // Waits until it is over, one way or another.
  auto operator co_await() const {
    return WaitUntil{[tween = *this] { return !tween.IsActive(); }};
  }

protected:
  friend class Sequence;
  std::weak_ptr<TweenState> state;
};

}  // namespace engine
