/*
 * Settles a strip by tweening its normalized position to a multiple of one fifth. The end of a
 * drag starts a routine that waits for the fling to slow and then glides to the nearest position.
 * A new drag, or the wheel outside a drag, first cancels both the wait and the glide, so an older
 * one cannot pull the strip away.
 */
#include "framework/controls/CenterItemScrollRect.h"

#include "engine/tween/Tweens.h"

namespace tesselko {
namespace {

constexpr int LastIndex = 5;
constexpr Seconds GlideTime = 0.3f;

}  // namespace

void CenterItemScrollRect::SetCenterItem(int index) {
  StopSnap();
  // A strip released past its end is nearest to a position that does not exist.
  glideIndex = Clamp(index, 0, LastIndex);
  glide = TweenValue(*this, Scroll().HorizontalNormalizedPosition(), static_cast<float>(glideIndex) / LastIndex,
                     GlideTime, [this](float position) { Scroll().SetHorizontalNormalizedPosition(position); });
}

void CenterItemScrollRect::OnBeginDrag(const PointerEvent&) {
  StopSnap();
}

void CenterItemScrollRect::OnEndDrag(const PointerEvent&) {
  StartRoutine(Snap());
}

void CenterItemScrollRect::OnWheel(float notches) {
  // During a glide, notches count from its target and not from where the strip is, so quick ones
  // add up: two negative notches during a glide to 2 lead to 4.
  if (!Scroll().IsDragging()) SetCenterItem((glide.IsActive() ? glideIndex : NearestIndex()) + (notches < 0 ? 1 : -1));
}

int CenterItemScrollRect::NearestIndex() const {
  return RoundToInt(Scroll().HorizontalNormalizedPosition() * LastIndex);
}

void CenterItemScrollRect::StopSnap() {
  StopAllRoutines();
  glide.Kill();
}

Routine CenterItemScrollRect::Snap() {
  co_await NextFrame();
  co_await WaitWhile([this] { return std::abs(Scroll().Velocity().x) > velocityThreshold; });
  SetCenterItem(NearestIndex());
}

}  // namespace tesselko
