/*
 * Shapes the progress of a tween. Evaluate settles the ends itself and picks a curve for what lies
 * between; only the ease-in curves are written out, and Out and InOut derive the others from them.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

// Gives an overshoot of a tenth.
constexpr float BackStrength = 1.70158f;

float Sine(float t) {
  return 1.0f - std::cos(t * Pi * 0.5f);
}
float Quad(float t) {
  return t * t;
}
float Cubic(float t) {
  return t * t * t;
}
// Negative until t reaches about 0.63, and lowest, at -0.1, near t = 0.42.
float Back(float t) {
  return t * t * ((BackStrength + 1.0f) * t - BackStrength);
}

// The curve turned half round: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
  return 1.0f - in(1.0f - t);
}
// Two half-size copies that meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0.0f || t >= 1.0f) return Clamp01(t);
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InSine:     return Sine(t);
    case Ease::OutSine:    return Out(Sine, t);
    case Ease::InOutSine:  return InOut(Sine, t);
    case Ease::InQuad:     return Quad(t);
    case Ease::OutQuad:    return Out(Quad, t);
    case Ease::InOutQuad:  return InOut(Quad, t);
    case Ease::InCubic:    return Cubic(t);
    case Ease::OutCubic:   return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack:     return Back(t);
    case Ease::OutBack:    return Out(Back, t);
    case Ease::InOutBack:  return InOut(Back, t);
  }
  // clang-format on
  return t;
}

}  // namespace engine
