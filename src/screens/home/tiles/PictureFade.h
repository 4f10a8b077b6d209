#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "framework/quality/DeviceQualityManager.h"

namespace tesselko {

// Fades a picture that has just arrived in over its placeholder. On a slow device it is simply there, and the tween
// that is returned is none.
inline Tween FadePictureIn(Graphic& picture) {
  constexpr Seconds FadeTime = 0.5f;
  const bool fades = DeviceQualityManager::CurrentTier() != DeviceQualityTier::Low;
  picture.SetColor(Color::White().WithAlpha(fades ? 0 : 1));
  return fades ? Fade(picture, 1, FadeTime) : Tween{};
}

}  // namespace tesselko
