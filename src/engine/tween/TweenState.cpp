/*
 * Maps an absolute time to a loop and an eased progress, shows that, then raises the callbacks.
 */
#include "engine/tween/TweenState.h"

namespace engine {

void TweenState::Seek(Seconds time) {
  elapsed = time;
  if (!IsActive() || time < delay) return;

  const bool finished = time >= TotalDuration();
  const float plays = duration > 0 ? (time - delay) / duration : 0.0f;
  const int lastLoop = loops < 0 ? std::numeric_limits<int>::max() : loops - 1;
  // With no delay, a duration of 2 and 3 loops, time 5 gives 2.5 plays: loop 2, half way through.
  const int loop = finished ? lastLoop : std::min(FloorToInt(plays), lastLoop);
  if (loop != currentLoop) {
    // A long frame may skip the end of a loop, so its final value is shown before moving on.
    Show(ProgressIn(currentLoop, 1.0f));
    currentLoop = loop;
    if (loopType == LoopType::Restart) BeginLoop();
  }

  // Each step runs game code, which may kill the tween.
  if (IsActive()) Show(ProgressIn(loop, finished ? 1.0f : plays - static_cast<float>(loop)));
  if (IsActive()) updated.Emit();
  if (IsActive() && finished) {
    // Set first, so that completion callbacks already find the tween inactive.
    over = true;
    completed.Emit();
  }
}

void TweenState::Complete() {
  if (loops >= 0) Seek(TotalDuration());
  over = true;
}

void TweenState::Rewind() {
  over = false;
  currentLoop = 0;
  BeginLoop();
}

float TweenState::ProgressIn(int loop, float share) const {
  return Evaluate(ease, loopType == LoopType::Yoyo && loop % 2 == 1 ? 1.0f - share : share);
}

}  // namespace engine
