/*
 * Runs a tween's clock: Update moves `value` from 0 to 1 in either direction, and Progress tells
 * the listeners, blends through the curve and starts any repeat. The component is enabled only
 * while it has work to do.
 */
#include "framework/tween/TweenBase.h"

namespace tesselko {

void TweenBase::Initialize() {
  // The flag is set before the rest, so the call that comes back through PlayAgain and Play
  // returns at once.
  if (std::exchange(initialized, true)) return;
  defaultPlaybackTime = playbackTime;
  OnInitialized();
  if (playOnAwake) {
    PlayAgain();
  } else {
    SetEnabled(false);
  }
}

void TweenBase::Play(PlaybackDirection direction, bool resetValue) {
  // First, because it disables the component.
  Initialize();
  SetEnabled(true);
  // Turning round at 0.3 goes on from 0.7 of the way back, which is the same point on a straight
  // curve.
  value = resetValue || value == 0 ? 0 : 1 - value;
  playbackDirection = direction;
  isPlaying = true;
  Progress(value, direction);
}

void TweenBase::PlayAgain() {
  IsBackward() ? PlayBackward(true) : PlayForward(true);
}

void TweenBase::Toggle(bool reset) {
  IsBackward() ? PlayForward(reset) : PlayBackward(reset);
}

void TweenBase::StopTween(bool reset) {
  Initialize();
  isPlaying = false;
  SetEnabled(false);
  if (reset) OnReset();
}

void TweenBase::ResetPlaybackTime() {
  if (initialized) playbackTime = defaultPlaybackTime;
}

void TweenBase::SetDefaultPlaybackTime(Seconds time) {
  // First, because it sets the default.
  Initialize();
  defaultPlaybackTime = time;
}

void TweenBase::HideNodeWhenBack(Node& node) {
  onProgress.Connect(node, [this, &node](float progress) {
    // Listeners get progress as seen forwards, so a backward run ends at 0.
    if (progress == 0 && IsBackward()) node.SetActive(false);
  });
}

void TweenBase::Update() {
  if (!isPlaying) {
    SetEnabled(false);
    return;
  }
  const Seconds elapsed = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  value = playbackTime > 0 ? Clamp01(value + elapsed / playbackTime) : 1;
  Progress(value, playbackDirection);
}

void TweenBase::AtProgress(float progress, PlaybackDirection direction) {
  Initialize();
  if (progress >= 1) isPlaying = false;
  Blend(curve.Evaluate(std::min(progress, 1.0f)), direction);
}

void TweenBase::Progress(float progress, PlaybackDirection direction) {
  Initialize();
  onProgress.Emit(direction == PlaybackDirection::FORWARD ? progress : 1 - progress);
  AtProgress(progress, direction);
  if (progress < 1) return;
  // This must follow AtProgress, which clears isPlaying at the end; the restart sets it again.
  if (repeat == RepeatType::PING_PONG) Toggle(true);
  if (repeat == RepeatType::ZERO_TO_ONE) PlayAgain();
}

}  // namespace tesselko
