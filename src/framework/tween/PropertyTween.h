#pragma once

#include "framework/tween/TweenBase.h"

namespace tesselko {

// A tween between two values of a T. A subclass says where the value goes.
template <class T>
class PropertyTween : public TweenBase {
public:
  // The last value applied.
  const T& Current() const { return current; }

  T from;
  T to;

protected:
  PropertyTween(T from, T to) : from(from), to(to), current(from) {}

  virtual void Apply(const T& value) = 0;
  // Whether a curve may carry the value beyond its ends.
  virtual bool Overshoots() const { return false; }

  void OnReset() override { Set(from); }

  void Set(const T& value) {
    current = value;
    Apply(value);
  }

  T current;

private:
  void Blend(float factor, PlaybackDirection direction) final {
    if (!Overshoots()) factor = Clamp01(factor);
    Set(direction == PlaybackDirection::FORWARD ? LerpUnclamped(from, to, factor) : LerpUnclamped(to, from, factor));
  }
};

}  // namespace tesselko
