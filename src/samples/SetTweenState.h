#pragma once

#include "framework/tween/TweenBase.h"

namespace tesselko {

// For a tween between the two looks of a switch: true is its end look.
inline void SetTweenState(TweenBase& tween, bool state, bool animate) {
  if (!animate) {
    tween.StopTween(/*reset=*/false);
    tween.AtProgress(state ? 1 : 0, PlaybackDirection::FORWARD);
  } else if (state) {
    tween.PlayForward(/*resetValue=*/false);
  } else {
    tween.PlayBackward(/*resetValue=*/false);
  }
}

}  // namespace tesselko
