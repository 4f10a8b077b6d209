#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace tesselko {

// Its node springs up from nothing whenever it is shown.
class PopIn : public Component {
public:
  explicit PopIn(Seconds delay = 0) : delay(delay) {}

protected:
  void OnEnable() override {
    pop = TweenScale(GetNode().SetLocalScale(0), 1, PopTime).SetEase(Ease::OutBack).SetDelay(delay);
  }

  void OnDisable() override { pop.Kill(); }

private:
  static constexpr Seconds PopTime = 0.35f;

  Seconds delay;
  Tween pop;
};

}  // namespace tesselko
