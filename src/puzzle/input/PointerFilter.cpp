/*
 * Smooths pointer samples into a velocity and a filtered point, and looks a little ahead of them.
 * AddSample updates the state; Filtered and Prediction only read it for a given time, so they can
 * be asked between samples.
 */
#include "puzzle/input/PointerFilter.h"

#include <utility>

namespace tesselko {
namespace {

constexpr Seconds ShortestTime = 0.0001f;
constexpr Seconds LongestLookAhead = 0.03f;

}  // namespace

void PointerFilter::AddSample(Vec2 position, double time, bool catchUp, const DragSettings& settings) {
  const auto elapsed = static_cast<Seconds>(time - std::exchange(lastSampleTime, time));
  const Vec2 step = position - std::exchange(last, position);
  // A sample too close in time still becomes `last`, but is not divided by its tiny interval.
  if (elapsed <= ShortestTime) return;

  const bool firstMovement = !std::exchange(hasVelocity, true);
  velocity =
      Lerp(velocity, step / elapsed, firstMovement ? 1 : ApproachShare(elapsed, settings.pointerVelocitySmoothTime));
  if (firstMovement && catchUp) return CatchUp();
  // Moves the filtered point along the velocity first and then corrects it towards the sample, so
  // that it lags less in steady movement.
  filtered = Lerp(filtered + velocity * elapsed, position, ApproachShare(elapsed, settings.pointerPositionSmoothTime));
}

Vec2 PointerFilter::Filtered(double time, const DragSettings& settings) const {
  return Lerp(filtered, last, ApproachShare(Age(time), settings.pointerVelocitySmoothTime));
}

Vec2 PointerFilter::Prediction(double time, const DragSettings& settings) const {
  if (settings.pointerPredictionTime <= 0) return {};
  const Seconds age = Age(time);
  const float remaining = 1 - ApproachShare(age, settings.pointerVelocitySmoothTime);
  // Fades as the sample ages. With the default settings and a velocity of 1000, age 0 gives 1000 *
  // 1 * 0.01 = 10, and age 0.035 gives 1000 * 0.37 * 0.03, or about 11.
  return velocity * remaining * std::min(settings.pointerPredictionTime + age, LongestLookAhead);
}

// The share of the remaining way to cover in `elapsed`, about 0.63 when it equals `smoothTime`.
// Two half steps leave the same remainder as one whole step, so the result does not hang on the
// frame rate. The lower limit keeps a zero smooth time from dividing by zero.
float ApproachShare(Seconds elapsed, Seconds smoothTime) {
  return Clamp01(1 - std::exp(-elapsed / std::max(smoothTime, ShortestTime)));
}

}  // namespace tesselko
