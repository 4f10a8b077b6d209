#pragma once

#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {

// The timing that all tweens share: delay, loops, ease and callbacks. Subclasses say what one play looks like.
class TweenState {
public:
  TweenState(const Trackable& target, Seconds duration, Ease ease)
      : target(target.GetLife()), duration(std::max(duration, 0.0f)), ease(ease) {}
  virtual ~TweenState() = default;

  bool IsActive() const { return !over && target.IsAlive(); }
  // Delay and loops included; infinite for an endless tween.
  Seconds TotalDuration() const { return loops < 0 ? Infinity : delay + duration * static_cast<float>(loops); }

  // Shows the tween as it is `time` after its start, and completes it when that is past its end.
  void Seek(Seconds time);
  void Complete();
  // Lets a tween inside a looping sequence play again.
  void Rewind();

  const Life target;
  Seconds duration;
  Ease ease;
  Seconds delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaledTime = false;
  bool inSequence = false;
  bool over = false;
  Seconds elapsed = 0;
  Signal<> updated;
  Signal<> completed;

protected:
  // `progress` is eased, and may leave 0..1.
  virtual void Show(float progress) = 0;
  virtual void BeginLoop() {}

private:
  float ProgressIn(int loop, float share) const;

  int currentLoop = 0;
};

}  // namespace engine
