/*
 * Turns pointer and wheel events into the content's anchored position. During a drag, OnDrag
 * places the content at the pointer plus the grip that OnBeginDrag set; otherwise LateUpdate moves
 * it through Coast, which uses up `velocity`, and FollowWheel, which uses up `wheelDistance`. They
 * hold the content against RestRange, which is worked out anew at each use, so a resized content
 * or viewport needs no notice. ReportChange comes last in LateUpdate, after the frame's movement.
 */
#include "engine/ui/scroll/ScrollRect.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

// A glide loses speed by a factor of e in this time, so it travels its first speed times this.
constexpr Seconds GlideTime = 0.5f;
constexpr float MaxFlingUnitsPerSecond = 16000;
constexpr float FastestTappableUnitsPerSecond = 300;
constexpr float RestUnitsPerSecond = 12;
constexpr float RestDistanceUnits = 0.5f;
// The natural period of the spring at the ends, over 2 pi.
constexpr Seconds SpringTime = 0.07f;
// The share of the finger's movement that the content follows just past an end.
constexpr float StretchRatio = 0.55f;
constexpr float WheelUnitsPerNotch = 220;
constexpr Seconds WheelTime = 0.06f;
// A stall must not throw the content far.
constexpr Seconds LongestStep = 0.1f;

Vec2 ClampTo(const Rect& range, Vec2 position) {
  return glm::clamp(position, range.Min(), range.Max());
}

// How far the content gives when pulled `pull` past an end: never as far as the viewport is long.
Vec2 Stretch(Vec2 pull, Vec2 viewSize) {
  const Vec2 linear = pull * StretchRatio;
  return linear / (1.0f + glm::abs(linear) / glm::max(viewSize, 1.0f));
}

// The inverse of Stretch. In a viewport 1000 long, a pull of 1000 stretches by about 355, and 355
// gives back about 1000. The floor of 0.01 avoids a division by zero when the stretch is as long
// as the viewport.
Vec2 PullFor(Vec2 stretch, Vec2 viewSize) {
  return stretch / StretchRatio / glm::max(1.0f - glm::abs(stretch) / glm::max(viewSize, 1.0f), 0.01f);
}

// One exact step of a critically damped spring towards zero.
void StepSpring(float& offset, float& speed, Seconds deltaTime) {
  const float decay = std::exp(-deltaTime / SpringTime);
  // Taken from the old offset and speed, which the next two lines overwrite.
  const float drift = (speed + offset / SpringTime) * deltaTime;
  offset = (offset + drift) * decay;
  speed = (speed - drift / SpringTime) * decay;
}

}  // namespace

Node& ScrollRect::MakeContent() {
  Node& node = GetNode();
  if (!node.Get<Graphic>()) node.Add<Image>(Color::Clear());
  node.GetOrAdd<RectMask>();
  content = node.AddChild("Content");
  content->SetPivot({0, 1}).SetSizeDelta({});
  return Vertical() ? content->SetAnchors({0, 1}, {1, 1}) : content->SetAnchors({0, 0}, {0, 1});
}

void ScrollRect::StopMovement() {
  velocity = {};
  wheelDistance = {};
}

Vec2 ScrollRect::NormalizedPosition() const {
  if (!content) return {};
  const Rect range = RestRange();
  Vec2 position = range.Max() - content->AnchoredPosition();
  for (const Axis axis : {AxisX, AxisY}) {
    const float length = range.Size()[axis];
    // With a range from 0 to 4000, a position of 1000 gives 3000 / 4000 = 0.75. A range without
    // length cannot be divided by, so the pull alone decides between 0 and 1.
    position[axis] = length > 0 ? position[axis] / length : position[axis] > RestDistanceUnits ? 1.0f : 0.0f;
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(Axis axis, float value) {
  if (!content) return;
  const Rect range = RestRange();
  Vec2 position = content->AnchoredPosition();
  position[axis] = range.Max()[axis] - value * range.Size()[axis];
  content->SetAnchoredPosition(position);
  velocity[axis] = 0;
  wheelDistance[axis] = 0;
}

Vec2 ScrollRect::Overscroll() const {
  if (!content) return {};
  return OnScrollAxes(content->AnchoredPosition() - ClampTo(RestRange(), content->AnchoredPosition()));
}

void ScrollRect::SetContentPosition(Vec2 position) {
  if (content) content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), position, scrolls));
}

void ScrollRect::ShiftContent(Vec2 distance) {
  if (!content) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + distance);
  // Without this the next drag step would put the content back where it was.
  if (drag) drag->grip += distance;
}

void ScrollRect::OnPotentialDrag(const PointerEvent&) {
  // A press stops a glide or wheel movement, but a second finger leaves a drag under way alone.
  if (!drag) StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (drag || !content || !IsActiveAndEnabled()) return;
  StopMovement();

  // The content is taken up from where the press turned into a drag, so it neither jumps nor lags.
  const Vec2 slop = ClampLength(event.position - event.pressPosition, EventSystem::DragThreshold());
  const Vec2 stretch = Overscroll();
  // OnDrag stretches whatever lies past an end, so content caught while stretched is first
  // converted back to its pull; otherwise it would be stretched twice and jump.
  const Vec2 unheld = content->AnchoredPosition() - stretch + PullFor(stretch, Viewport()->Size());
  drag = Drag{event.pointerId, ToViewport(event.position), unheld - ToViewport(event.pressPosition + slop)};

  tracker.Clear();
  // The pointer's place one frame earlier gives the tracker a first sample, so even a very short
  // drag has a speed.
  tracker.Add(Time::UnscaledNow() - Time::UnscaledDelta(), ToViewport(event.position - event.delta));
  onBeginDrag.Emit();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!drag || drag->pointerId != event.pointerId || !content) return;
  drag->pointer = ToViewport(event.position);
  const Vec2 wanted = drag->pointer + drag->grip;
  Vec2 position = ClampTo(RestRange(), wanted);
  if (movement == ScrollMovement::Elastic) {
    // Only the part past the end is damped: 100 too far in a viewport of 1000 becomes 55 / 1.055,
    // about 52.
    position += Stretch(wanted - position, Viewport()->Size());
  } else {
    // The grip slips, so the content answers at once when the finger turns round.
    drag->grip = position - drag->pointer;
  }
  SetContentPosition(position);
  MeasureVelocity();
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  if (!drag || drag->pointerId != event.pointerId) return;
  drag.reset();
  const Vec2 stretch = Overscroll();
  for (const Axis axis : {AxisX, AxisY}) {
    // Speed that leads further past an end is dropped, so the spring starts back at once; speed
    // towards the range is kept.
    if (!inertia || stretch[axis] * velocity[axis] > 0) velocity[axis] = 0;
  }
  onEndDrag.Emit();
}

bool ScrollRect::IsGliding() const {
  return !drag && glm::length(velocity) > FastestTappableUnitsPerSecond && Overscroll() == Vec2{};
}

void ScrollRect::OnWheel(float notches) {
  if (drag) return;
  velocity = {};
  // Notches add up while earlier ones are still being travelled: two quick ones ask for 440 units.
  // When both axes scroll, the wheel moves the vertical one.
  wheelDistance += OnScrollAxes(Vertical() ? Vec2{0, -notches} : Vec2{notches, 0}) * WheelUnitsPerNotch;
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  if (drag) {
    // Samples the held pointer even in a frame without a drag event, so a finger that rests before
    // it lifts does not fling.
    MeasureVelocity();
  } else {
    const Seconds deltaTime = std::min(Time::UnscaledDelta(), LongestStep);
    velocity = OnScrollAxes(velocity);
    if (Horizontal()) Coast(AxisX, deltaTime);
    if (Vertical()) Coast(AxisY, deltaTime);
    FollowWheel(deltaTime);
  }
  ReportChange();
}

void ScrollRect::OnDisable() {
  drag.reset();
  StopMovement();
}

Rect ScrollRect::RestRange() const {
  const Rect view = Viewport()->LocalRect();
  const Vec2 pivot = content->Pivot();
  // Content smaller than the view counts as being as large as it, which leaves a range of zero
  // length. Content 5000 high in a view of 1000, with anchors and pivot at the top, gets a
  // vertical range from 0 to 4000.
  const Vec2 size = glm::max(content->Size() * content->LocalScale(), view.Size());
  const Vec2 anchor = view.PointAt(glm::mix(content->AnchorMin(), content->AnchorMax(), pivot));
  return Rect::FromMinSize(view.Max() - anchor - size * (1.0f - pivot), size - view.Size());
}

Vec2 ScrollRect::ToViewport(Vec2 screenPoint) const {
  return Viewport()->ToLocal(Screen::ToWorld(screenPoint));
}

void ScrollRect::MeasureVelocity() {
  // The pointer is tracked, not the content, so neither stretching nor ShiftContent counts as
  // speed.
  tracker.Add(Time::UnscaledNow(), drag->pointer);
  velocity = ClampLength(OnScrollAxes(tracker.Velocity()), MaxFlingUnitsPerSecond);
}

void ScrollRect::Coast(Axis axis, Seconds deltaTime) {
  const Rect range = RestRange();
  Vec2 position = content->AnchoredPosition();
  const float rest = ClampTo(range, position)[axis];
  float stretch = position[axis] - rest;
  float& speed = velocity[axis];

  // Past an end the spring has the content, even without inertia. An elastic glide may cross the
  // end in one step; the spring then takes over its remaining speed in the next.
  if (stretch != 0) {
    StepSpring(stretch, speed, deltaTime);
    if (std::abs(stretch) < RestDistanceUnits && std::abs(speed) < RestUnitsPerSecond) stretch = speed = 0;
    position[axis] = rest + stretch;
  } else if (inertia && std::abs(speed) >= RestUnitsPerSecond) {
    const float lost = speed * (1 - std::exp(-deltaTime / GlideTime));
    // The exact distance for an exponential slowdown, so the path does not depend on the frame
    // rate. From 1000 units a second, 0.1 seconds lose about 181 and travel about 91.
    position[axis] += lost * GlideTime;
    speed -= lost;
  } else {
    speed = 0;
  }

  if (const float held = ClampTo(range, position)[axis];
      movement == ScrollMovement::Clamped && held != position[axis]) {
    position[axis] = held;
    speed = 0;
  }
  content->SetAnchoredPosition(position);
}

void ScrollRect::FollowWheel(Seconds deltaTime) {
  if (wheelDistance == Vec2{}) return;
  // A share of what is left never reaches zero, so the last half unit is taken whole.
  const bool isLastStep = glm::length(wheelDistance) < RestDistanceUnits;
  const Vec2 step = isLastStep ? wheelDistance : wheelDistance * (1 - std::exp(-deltaTime / WheelTime));
  wheelDistance -= step;
  // Distance that would lead past an end is used up all the same, so it does not delay a later
  // turn of the wheel.
  SetContentPosition(ClampTo(RestRange(), content->AnchoredPosition() + step));
}

void ScrollRect::ReportChange() {
  const Rect range = RestRange();
  // The range is compared too, since a new size changes the normalised position of content that
  // stays put.
  if (reportedPosition == content->AnchoredPosition() && reportedRange == range) return;
  reportedPosition = content->AnchoredPosition();
  reportedRange = range;
  onValueChanged.Emit(NormalizedPosition());
}

}  // namespace engine
