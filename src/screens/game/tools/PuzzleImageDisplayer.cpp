/*
 * Turns touches into moves and zooms of the viewer window. A press starts either a drag or a
 * pinch, OnDrag carries on whichever is set, and each step that moves the window then clamps it.
 * Lifting the fingers or hiding the window drops the gesture, while place and scale stay until
 * ResetPosition.
 */
#include "screens/game/tools/PuzzleImageDisplayer.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/messaging/MessageBus.h"

namespace tesselko {

void PuzzleImageDisplayer::Awake() {
  defPosition = GetNode().AnchoredPosition();
  defScale = GetNode().LocalScale();
}

void PuzzleImageDisplayer::OnDisable() {
  // A hidden window may miss the release, and a gesture left over would go on at the next showing.
  dragOffset.reset();
  pinch.reset();
}

void PuzzleImageDisplayer::ResetPosition() {
  // A reset that comes before Awake has no place to return to and does nothing.
  if (defPosition) GetNode().SetAnchoredPosition(*defPosition).SetLocalScale(defScale);
}

void PuzzleImageDisplayer::OnButtonCloseClicked() {
  Hide();
  MessageBus::Publish(GameMessage::CloseBigPicByCloseBtn);
}

void PuzzleImageDisplayer::OnPointerDown(const PointerEvent& event) {
  const std::vector<Vec2> touches = TouchesInside();
  if (touches.size() == 2) {
    pinch = Pinch{glm::distance(touches[0], touches[1]), GetNode().LocalScale(), (touches[0] + touches[1]) / 2.0f};
    dragOffset.reset();
  } else if (touches.size() == 1 && !pinch) {
    // A window at (100, 50) under a finger at (130, 60) gives (-30, -10), so the window keeps its
    // distance from the finger instead of jumping to it.
    dragOffset = GetNode().AnchoredPosition() - ToParent(event.position);
  }
}

void PuzzleImageDisplayer::OnDrag(const PointerEvent& event) {
  if (pinch) return StepPinch();
  if (!dragOffset) return;
  GetNode().SetAnchoredPosition(ToParent(event.position) + *dragOffset);
  ClampToParent();
}

void PuzzleImageDisplayer::OnPointerUp(const PointerEvent&) {
  // The finger that remains after a pinch has no drag offset, so it moves nothing until it presses
  // again.
  if (TouchesInside().size() < 2) pinch.reset();
  dragOffset.reset();
}

void PuzzleImageDisplayer::StepPinch() {
  const std::vector<Vec2> touches = TouchesInside();
  // Two fingers that came down on one point give no spread to measure against.
  if (touches.size() != 2 || pinch->initialDistance <= 0) return;

  const float spread = glm::distance(touches[0], touches[1]) / pinch->initialDistance;
  // Measured from the start of the pinch, so steps do not compound. Fingers that go from 100 to
  // 120 pixels apart give a spread of 1.2 and, at a speed of 0.7, a factor of 1.14.
  const float factor = 1 + (spread - 1) * Clamp01(scaleSpeed);
  GetNode().SetLocalScale(glm::clamp(pinch->initialScale * factor, minScale, maxScale));

  // The window follows the fingers' midpoint. Pixels and canvas units differ on any screen not 1080 wide.
  const Vec2 center = (touches[0] + touches[1]) / 2.0f;
  GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + ToParent(center) - ToParent(pinch->center));
  pinch->center = center;
  ClampToParent();
}

// The pivot may reach the top and the sides. At the bottom all of the window stays in sight.
void PuzzleImageDisplayer::ClampToParent() {
  Node& node = GetNode();
  const float halfHeight = node.Size().y / 2 * node.GetInParents<Canvas>()->ScaleFactor();
  const Vec2 point = Screen::FromWorld(node.Position());
  node.SetPosition(
      Screen::ToWorld({Clamp(point.x, 0.0f, Screen::Size().x), Clamp(point.y, halfHeight, Screen::Size().y)}));
}

std::vector<Vec2> PuzzleImageDisplayer::TouchesInside() const {
  std::vector<Vec2> points;
  for (const Touch& touch : Input::Touches()) {
    if (touch.IsPressed() && GetNode().ContainsWorldPoint(Screen::ToWorld(touch.position))) {
      points.push_back(touch.position);
    }
  }
  return points;
}

// Callers use only the difference between two results, so it does not matter where the parent has
// its origin.
Vec2 PuzzleImageDisplayer::ToParent(Vec2 screenPoint) const {
  return GetNode().Parent()->ToLocal(Screen::ToWorld(screenPoint));
}

}  // namespace tesselko
