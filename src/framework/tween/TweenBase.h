#pragma once

#include "Tesselko.h"
#include "engine/core/Curve.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace tesselko {

enum class PlaybackDirection { FORWARD, BACKWARD };
enum class RepeatType { NONE, ZERO_TO_ONE, PING_PONG };

// A component that moves one property of its node between two looks, either way: what opens and closes has one.
// (A one-off animation is simpler with engine/tween/Tweens.h.) It is disabled while idle, and may be driven before
// its node has woken.
class TweenBase : public Component {
public:
  // Without `resetValue` a play that is turned round goes on from the look it has.
  virtual void PlayForward(bool resetValue) { Play(PlaybackDirection::FORWARD, resetValue); }
  virtual void PlayBackward(bool resetValue) { Play(PlaybackDirection::BACKWARD, resetValue); }
  // Plays the other way.
  virtual void Toggle(bool reset);
  // With `reset` it takes its start look.
  virtual void StopTween(bool reset);
  // Back to the playback time that it had when it was initialised, or that has been made its default since.
  virtual void ResetPlaybackTime();
  Seconds DefaultPlaybackTime() const { return defaultPlaybackTime; }
  void SetDefaultPlaybackTime(Seconds time);
  // From now on, hides `node` whenever a backward play arrives at the start look.
  void HideNodeWhenBack(Node& node);

  // Takes the look of a play that has run this far, without signals and without starting to play.
  void AtProgress(float progress) { AtProgress(progress, playbackDirection); }
  void AtProgress(float progress, PlaybackDirection direction);
  // One step of a play: reports it, applies it, and repeats at the end.
  virtual void Progress(float progress, PlaybackDirection direction);

  // How far the current play has run, 0..1, whichever way it goes.
  float Value() const { return value; }
  // A running play goes on from there; the look follows at its next step.
  void SetValue(float progress) { value = Clamp01(progress); }
  bool IsInitialized() const { return initialized; }
  bool IsPlaying() const { return isPlaying; }
  bool IsBackward() const { return playbackDirection == PlaybackDirection::BACKWARD; }

  PlaybackDirection playbackDirection = PlaybackDirection::FORWARD;
  // Shapes a play from its beginning to its end, also a backward one.
  Curve curve;
  bool unscaledTime = false;
  Seconds playbackTime = 0.3f;
  bool playOnAwake = false;
  RepeatType repeat = RepeatType::NONE;
  // The position between the start look (0) and the end look (1), just before it is applied.
  Signal<float> onProgress;

protected:
  void Awake() override { Initialize(); }
  void Update() override;

  virtual void OnInitialized() {}
  virtual void OnReset() = 0;
  // `factor` is the curve's value, counted from where this direction begins.
  virtual void Blend(float factor, PlaybackDirection direction) = 0;

  bool isPlaying = false;

private:
  void Initialize();
  void Play(PlaybackDirection direction, bool resetValue);
  void PlayAgain();

  float value = 0;
  Seconds defaultPlaybackTime = 0;
  bool initialized = false;
};

}  // namespace tesselko
