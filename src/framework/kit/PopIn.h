#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/kit/Theme.h"

namespace tesselko {

// Grows its node from its pivot each time it is shown. Nothing else may scale that node.
class PopIn : public Component {
public:
  explicit PopIn(float startScale = 0.6f) : startScale(startScale) {}

protected:
  void OnEnable() override {
    tween.Kill();
    tween = TweenScale(GetNode().SetLocalScale(startScale), 1.0f, Theme::FadeTime).SetEase(Ease::OutBack);
  }

private:
  float startScale;
  Tween tween;
};

}  // namespace tesselko
