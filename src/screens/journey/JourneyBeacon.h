#pragma once

#include <cmath>
#include <numbers>

#include "Tesselko.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace tesselko {

// Draws the eye to the current step: a ripple spreads from under it and a pin bobs above it.
class JourneyBeacon : public Component {
public:
  JourneyBeacon(Image& ripple, Node& pin) : ripple(ripple), pin(pin), pinRest(pin.AnchoredPosition()) {}

protected:
  void Update() override {
    phase = std::fmod(phase + Time::Delta() / Period, 1.0f);
    ripple->GetNode().SetLocalScale(Lerp(1.0f, RippleScale, phase));
    ripple->SetAlpha(RippleAlpha * (1 - phase));
    pin->SetAnchoredPosition(pinRest + Vec2{0, BobHeight * (1 - std::cos(2 * std::numbers::pi_v<float> * phase)) / 2});
  }

private:
  static constexpr Seconds Period = 1.6f;
  static constexpr float RippleScale = 1.7f;
  static constexpr float RippleAlpha = 0.8f;
  static constexpr float BobHeight = 16;

  Handle<Image> ripple;
  Handle<Node> pin;
  Vec2 pinRest;
  float phase = 0;
};

}  // namespace tesselko
