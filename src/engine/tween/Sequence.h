#pragma once

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks on one timeline, which ends with `owner`. Fill it in the frame it is made.
//
//   Sequence{*this}.Append(TweenScale(...)).Join(Fade(...)).AppendInterval(Pause).AppendCallback([this] { ... });
//
// A tween that is put in belongs to the sequence: it can no longer be killed by its own target, and is passed over
// if that target dies.
class Sequence : public Tween {
public:
  Sequence() = default;
  explicit Sequence(const Trackable& owner);

  // After everything so far.
  Sequence& Append(Tween tween);
  // Together with what was last appended.
  Sequence& Join(Tween tween);
  Sequence& Insert(Seconds at, Tween tween);
  Sequence& AppendInterval(Seconds interval);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(Seconds at, std::function<void()> callback);
};

}  // namespace engine
