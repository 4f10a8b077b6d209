/*
 * Drives the node through a cycle of 1.7 seconds, a ring and then a rest, with the pose derived
 * from the elapsed time alone.
 */
#include "screens/game/tools/HintButtonAnimator.h"

#include <cmath>

#include "engine/core/Time.h"

namespace tesselko {
namespace {

constexpr Seconds RingTime = 0.8f;
constexpr Seconds RestTime = 0.9f;
constexpr float SwingsPerRing = 3;
constexpr float SwingDegrees = 16;
constexpr float ExtraScale = 0.16f;

}  // namespace

void HintButtonAnimator::Play(Clip value) {
  clip = value;
  elapsed = 0;
  // Update skips Idol, so without this a stopped ring would freeze in mid-swing.
  Pose();
}

void HintButtonAnimator::Update() {
  if (clip == Clip::Idol) return;
  elapsed = Repeat(elapsed + Time::Delta(), RingTime + RestTime);
  Pose();
}

void HintButtonAnimator::Pose() {
  // Past 0.8 seconds the phase stays at 1, where the strength is 0 and the node rests. Half-way
  // through the ring the scale peaks at 1.16.
  const float phase = Clamp01(elapsed / RingTime);
  const float strength = std::sin(Pi * phase);
  GetNode().SetLocalRotation(strength * SwingDegrees * std::sin(2 * Pi * SwingsPerRing * phase));
  GetNode().SetLocalScale(1 + strength * ExtraScale);
}

}  // namespace tesselko
