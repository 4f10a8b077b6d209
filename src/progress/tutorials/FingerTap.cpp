/*
 * Loops a tapping hand and its ripple from OnEnable until OnDisable, which kills the sequence and
 * puts both back to rest.
 */
#include "progress/tutorials/FingerTap.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace tesselko {
namespace {

constexpr Vec2 LiftOffset{26, -34};
constexpr float LiftScale = 1.12f;
constexpr float RippleStartScale = 0.2f;
constexpr Seconds PressTime = 0.3f;
constexpr Seconds HoldTime = 0.15f;
constexpr Seconds LiftTime = 0.45f;
constexpr Seconds RippleTime = 0.8f;

}  // namespace

void FingerTap::OnEnable() {
  if (!hand || !ripple) return;
  hand->SetAnchoredPosition(LiftOffset).SetLocalScale(LiftScale);
  ripple->SetAlpha(0);

  // The press lands at 0.3 s, the hold ends at 0.45 s and the lift at 0.9 s. The ripple starts on
  // landing and ends at 1.1 s.
  taps = Sequence{*this};
  taps.Append(TweenAnchoredPosition(*hand, {}, PressTime).SetEase(Ease::InQuad))
      .Join(TweenScale(*hand, 1, PressTime).SetEase(Ease::InQuad))
      .AppendInterval(HoldTime)
      .Append(TweenAnchoredPosition(*hand, LiftOffset, LiftTime))
      .Join(TweenScale(*hand, LiftScale, LiftTime))
      .Insert(PressTime, TweenValue(*ripple, 0, 1, RippleTime,
                                    [ring = ripple.Get()](float spread) {
                                      ring->GetNode().SetLocalScale(Lerp(RippleStartScale, 1.0f, spread));
                                      // Fades slowly at first: at a spread of 0.5 the ring still
                                      // has an alpha of 0.75.
                                      ring->SetAlpha(1 - spread * spread);
                                    }))
      .SetLoops(Tween::Forever);
}

void FingerTap::OnDisable() {
  taps.Kill();
  if (hand) hand->SetAnchoredPosition({}).SetLocalScale(1);
  if (ripple) ripple->SetAlpha(0);
}

}  // namespace tesselko
