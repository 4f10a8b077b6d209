#pragma once

#include <cmath>
#include <numbers>

#include "Tesselko.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace tesselko {

// Rocks its node gently from side to side while enabled.
class Sway : public Component {
public:
  Sway(float degrees, Seconds period) : degrees(degrees), period(period) {}

protected:
  void OnEnable() override { age = 0; }

  void Update() override {
    age = std::fmod(age + Time::Delta(), period);
    GetNode().SetLocalRotation(degrees * std::sin(2 * std::numbers::pi_v<float> * age / period));
  }

private:
  float degrees;
  Seconds period;
  Seconds age = 0;
};

}  // namespace tesselko
