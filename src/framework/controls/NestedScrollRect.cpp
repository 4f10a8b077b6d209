#include "framework/controls/NestedScrollRect.h"

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace tesselko {
namespace {

// A diagonal drag stays with the strip.
constexpr float VerticalBias = 1.1f;

}  // namespace

void NestedScrollRect::Start() {
  if (!_parentScrollRect) _parentScrollRect = GetNode().Parent()->GetInParents<ScrollRect>();
  if (!_parentScrollRect) Log::Warning("NestedScrollRect: 未找到父级 ScrollRect 组件");
}

void NestedScrollRect::OnPotentialDrag(const PointerEvent& event) {
  ScrollRect::OnPotentialDrag(event);
  if (_parentScrollRect) _parentScrollRect->OnPotentialDrag(event);
}

void NestedScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!ShouldForwardToParent(event)) return ScrollRect::OnBeginDrag(event);
  // The rest of the drag goes straight to the parent, which may well recycle this strip's row on the way.
  EventSystem::Get().HandOverDrag(event.pointerId, _parentScrollRect->GetNode());
  _parentScrollRect->OnBeginDrag(event);
}

bool NestedScrollRect::IsGliding() const {
  return ScrollRect::IsGliding() || (_parentScrollRect && _parentScrollRect->IsGliding());
}

void NestedScrollRect::OnWheel(float notches) {
  _parentScrollRect ? _parentScrollRect->OnWheel(notches) : ScrollRect::OnWheel(notches);
}

bool NestedScrollRect::ShouldForwardToParent(const PointerEvent& event) const {
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  return _parentScrollRect && travel.y > travel.x * VerticalBias;
}

}  // namespace tesselko
