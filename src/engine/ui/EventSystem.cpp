/*
 * Tracks one Pointer per finger from touch down to lift and turns its touches into listener calls.
 * Press finds the top graphic under the finger and, from there upward, the nearest press and drag
 * listeners, which may be different nodes. Move decides when the press becomes a drag, and Release
 * ends it with either a drag end or a possible click. Positions stay in screen pixels and are
 * converted to world space for hit tests.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Guarded.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasWalk.h"

namespace engine {
namespace {

// 20 pixels on a 1920-pixel screen.
constexpr float DragThresholdScreenHeights = 1.0f / 96.0f;

template <class Listener>
Listener* AsEnabled(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Listener*>(&component) : nullptr;
}

// Starts with the node itself and climbs; a null node, or no listener up to the root, gives null.
template <class Listener>
Node* NearestListener(Node* node) {
  const auto listens = [](const auto& component) { return AsEnabled<Listener>(*component) != nullptr; };
  while (node && std::ranges::none_of(node->Components(), listens)) node = node->Parent();
  return node;
}

template <class Listener, class Parameter, class Argument>
void Send(const Node* node, void (Listener::*callback)(Parameter), const Argument& argument) {
  // By index: a listener may add components.
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    // Each component is checked just before its call, so one disabled by an earlier listener is
    // skipped.
    if (auto* listener = AsEnabled<Listener>(*node->Components()[i])) Guarded([&] { (listener->*callback)(argument); });
  }
}

bool IsGliding(const Node* node) {
  return node && std::ranges::any_of(node->Components(), [](const auto& component) {
           const auto* listener = AsEnabled<DragListener>(*component);
           return listener && listener->IsGliding();
         });
}

}  // namespace

EventSystem& EventSystem::Get() {
  return Global<EventSystem>();
}

Node* EventSystem::RaycastTop(Vec2 screenPoint) {
  const Vec2 point = Screen::ToWorld(screenPoint);
  const auto canBeHit = [point](const CanvasState& state) {
    return state.blocksRaycasts && (!state.clip || state.clip->Contains(point));
  };

  Node* top = nullptr;
  // Both the roots and the walk go back to front, so the last graphic that matches is the top one.
  for (const Canvas* canvas : Canvas::Roots()) {
    WalkGraphics(canvas->GetNode(), {}, canBeHit, [&](const Graphic& graphic, const CanvasState& state) {
      Node& node = graphic.GetNode();
      if (state.hasRaycaster && graphic.RaycastTarget() && node.ContainsWorldPoint(point, graphic.RaycastPadding())) {
        top = &node;
      }
    });
  }
  return top;
}

float EventSystem::DragThreshold() {
  // A screen 960 pixels high gives 10 pixels.
  return Screen::Size().y * DragThresholdScreenHeights;
}

void EventSystem::HandOverDrag(int pointerId, Node& node) {
  for (Pointer& pointer : pointers) {
    // Only the drag target changes. If the drag has already begun, the new node gets OnDrag and
    // OnEndDrag but no OnBeginDrag.
    if (pointer.event.pointerId == pointerId) pointer.dragged = node;
  }
}

void EventSystem::Update() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      pointers.push_back(Press(touch));
      continue;
    }

    const auto pointer =
        std::ranges::find(pointers, touch.fingerId, [](const Pointer& p) { return p.event.pointerId; });
    if (pointer == pointers.end()) continue;
    pointer->event.position = touch.position;
    pointer->event.delta = touch.delta;
    // Runs before the release, so movement in the finger's last frame can still turn a click into
    // a drag.
    if (touch.delta != Vec2{}) Move(*pointer);
    if (!touch.IsPressed()) {
      // Only a touch that ended normally may click; one that stops otherwise still gets its
      // closing calls.
      Release(*pointer, touch.phase == TouchPhase::Ended);
      pointers.erase(pointer);
    }
  }
}

bool EventSystem::SendWheel(Vec2 screenPoint, float notches) {
  const Node* listener = NearestListener<WheelListener>(RaycastTop(screenPoint));
  Send(listener, &WheelListener::OnWheel, notches);
  return listener != nullptr;
}

EventSystem::Pointer EventSystem::Press(const Touch& touch) {
  Node* hit = RaycastTop(touch.position);
  Node* dragged = NearestListener<DragListener>(hit);
  // While the drag listener's node is gliding, the touch presses nothing, so catching it cannot
  // also click what lies under the finger.
  Pointer pointer{
      .event = {.pointerId = touch.fingerId, .position = touch.position, .pressPosition = touch.position, .hit = hit},
      .pressed = IsGliding(dragged) ? nullptr : NearestListener<PressListener>(hit),
      .dragged = dragged};
  if (pointer.pressed) pointer.pressedSpot = pointer.pressed->ToLocal(Screen::ToWorld(touch.position));
  Send(pointer.pressed, &PressListener::OnPointerDown, pointer.event);
  Send(pointer.dragged, &DragListener::OnPotentialDrag, pointer.event);
  return pointer;
}

// A finger that has stayed put follows the spot it pressed, so a button cannot shrink out from under it.
bool EventSystem::IsOverPressed(const Pointer& pointer) {
  if (!pointer.pressed) return false;
  const auto isOver = [&](Vec2 point) { return pointer.pressed == NearestListener<PressListener>(RaycastTop(point)); };
  const PointerEvent& event = pointer.event;
  // If the node shrinks away from a finger near its edge, the stored local spot moves inward with
  // it, and the test there still hits.
  return isOver(event.position) || (glm::distance(event.position, event.pressPosition) < DragThreshold() &&
                                    isOver(Screen::FromWorld(pointer.pressed->ToWorld(pointer.pressedSpot))));
}

void EventSystem::Move(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  // `hasLeft` is never reset, so the exit is sent once and coming back raises nothing.
  if (!pointer.hasLeft && !IsOverPressed(pointer)) {
    pointer.hasLeft = true;
    Send(pointer.pressed, &PressListener::OnPointerExit, event);
  }
  if (!event.dragging) {
    if (!pointer.dragged || glm::distance(event.position, event.pressPosition) < DragThreshold()) return;
    event.dragging = true;
    // When another node takes the drag, the press ends here. Clearing it keeps Release from
    // sending a second OnPointerUp. A node that is both pressed and dragged stays pressed until
    // the lift.
    if (pointer.pressed != pointer.dragged) {
      Send(std::exchange(pointer.pressed, nullptr), &PressListener::OnPointerUp, event);
    }
    Send(pointer.dragged, &DragListener::OnBeginDrag, event);
  }
  // The target is read anew, so after a hand-over inside OnBeginDrag this call already goes to the
  // new node.
  Send(pointer.dragged, &DragListener::OnDrag, event);
}

void EventSystem::Release(const Pointer& pointer, bool mayClick) {
  const PointerEvent& event = pointer.event;
  // Comes before the drag end or the click, so a listener is no longer held down when it handles
  // either.
  Send(pointer.pressed, &PressListener::OnPointerUp, event);
  if (event.dragging) {
    Send(pointer.dragged, &DragListener::OnEndDrag, event);
  } else if (mayClick && IsOverPressed(pointer)) {
    Send(pointer.pressed, &PressListener::OnPointerClick, event);
  }
}

}  // namespace engine
