#include "engine/ui/lists/ListSnap.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr Seconds GlideTime = 0.14f;
constexpr float ArrivalUnits = 0.5f;

}  // namespace

void ListSnap::ClearTarget() {
  target.reset();
  speed = 0;
}

void ListSnap::OnAdded() {
  list = GetNode().Get<RecycledList>();
  list->onJump.Connect(*this, &ListSnap::ClearTarget);
}

void ListSnap::Update() {
  if (NearestRow() < 0) return;
  if (list->Scroll().IsDragging()) {
    ClearTarget();
  } else {
    Glide();
  }
  if (std::exchange(reportedRow, NearestRow()) != NearestRow()) onNearestChanged.Emit(reportedRow);
}

void ListSnap::Glide() {
  ScrollRect& scroll = list->Scroll();
  const float fling = list->GetAxis() == AxisX ? -scroll.Velocity().x : scroll.Velocity().y;
  if (!target && std::abs(fling) > speedThreshold) return;

  // The fling is taken over, so the row sets off at the finger's speed.
  speed += fling;
  scroll.StopMovement();

  target = Clamp(target.value_or(NearestRow()), 0, list->RowCount() - 1);
  const float distance = list->Reachable(list->RowStart(*target) + (list->RowLength(*target) - list->ViewLength()) / 2);
  const float step = SmoothDamp(0, distance, speed, GlideTime, Infinity, Time::UnscaledDelta());
  // Far down a long list a float cannot hold the last small steps.
  const bool arrives = std::abs(distance - step) < ArrivalUnits || (step != 0 && list->Reachable(step) == 0);
  list->ScrollBy(arrives ? distance : step);
  if (arrives) ClearTarget();
}

}  // namespace engine
