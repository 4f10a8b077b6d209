#pragma once

#include "Tesselko.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"

namespace tesselko {

// While enabled, a pointing hand taps over and over and each tap sends out a ripple. Disabled, the hand rests on its
// spot.
class FingerTap : public Component {
public:
  // Its pivot is the fingertip.
  Handle<Node> hand;
  Handle<Graphic> ripple;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Sequence taps;
};

}  // namespace tesselko
