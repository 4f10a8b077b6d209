/*
 * Records the content's x and the time at touch events of a drag and works out a velocity from the
 * recent samples. LateUpdate uses it to place the content ahead of the newest sample, and the end
 * of the drag turns it into the speed of the fling. The base class handles a drag event first,
 * because the sample reads the position that results. Only the pointer that began the drag is
 * sampled.
 */
#include "framework/controls/ResampledScrollRect.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace tesselko {
namespace {

constexpr Seconds ShortestSpan = 0.0001f;
// A finger that has been still this long was not flinging, however fast it moved before.
constexpr Seconds RestTime = 0.08f;
constexpr float SlowestBelievedHertz = 30;
constexpr float AssumedHertz = 60;

Seconds DisplayFrameTime() {
  const float hertz = Screen::Metrics().refreshRate;
  // A rate that is not finite or is below 30 counts as 60, so a frame is never taken to last
  // longer than a thirtieth of a second.
  return 1 / (std::isfinite(hertz) && hertz >= SlowestBelievedHertz ? hertz : AssumedHertz);
}

}  // namespace

void ResampledScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (IsDragging()) return;
  ScrollRect::OnBeginDrag(event);
  if (!IsDragging() || !Horizontal()) return;
  dragActive = true;
  pointerId = event.pointerId;
  sampleCount = 0;
  dragVelocityX = 0;
  AddSample();
}

void ResampledScrollRect::OnDrag(const PointerEvent& event) {
  ScrollRect::OnDrag(event);
  if (!IsSampling(event)) return;
  AddSample();
  dragVelocityX = MeasuredVelocity();
}

void ResampledScrollRect::OnEndDrag(const PointerEvent& event) {
  ScrollRect::OnEndDrag(event);
  if (!IsSampling(event)) return;
  dragActive = false;
  // With the default multiplier, a drag at 800 units a second flings at 1000. The vertical
  // velocity is left alone.
  SetVelocity({SinceLastSample() < RestTime ? dragVelocityX * flingVelocityMultiplier : 0, Velocity().y});
}

void ResampledScrollRect::LateUpdate() {
  ScrollRect::LateUpdate();
  if (!Horizontal()) dragActive = false;
  if (!dragActive || !Content() || dragVelocityX == 0) return;
  // The lead is measured from the newest sample, not from where the content is now, so it does not
  // build up over frames. At 60 Hz and 600 units a second it ends at 10 units, even if the finger
  // rests.
  const Seconds ahead = Clamp(SinceLastSample(), 0.0f, DisplayFrameTime());
  SetContentPosition({Newest().x + ahead * dragVelocityX, Content()->AnchoredPosition().y});
}

void ResampledScrollRect::OnDisable() {
  dragActive = false;
  ScrollRect::OnDisable();
}

Seconds ResampledScrollRect::SinceLastSample() const {
  return static_cast<Seconds>(Time::UnscaledNow() - Newest().time);
}

void ResampledScrollRect::AddSample() {
  // The clock stands still within a frame, so a second sample there only corrects the first.
  if (sampleCount > 0 && SinceLastSample() == 0) --sampleCount;
  if (sampleCount == SampleCapacity) {
    std::shift_left(samples.begin(), samples.end(), 1);
    --sampleCount;
  }
  samples[sampleCount++] = {Time::UnscaledNow(), Content()->AnchoredPosition().x};
}

float ResampledScrollRect::MeasuredVelocity() const {
  if (sampleCount < 2) return 0;
  const auto age = [this](int index) { return static_cast<Seconds>(Newest().time - samples[index].time); };
  // The base becomes the oldest sample inside the window, or the one before the newest if none is.
  // With samples 0.08, 0.05, 0.02 and 0 seconds old, it is the one at 0.05.
  int base = sampleCount - 2;
  while (base > 0 && age(base - 1) <= VelocityWindow) --base;
  return age(base) > ShortestSpan ? (Newest().x - samples[base].x) / age(base) : 0;
}

}  // namespace tesselko
