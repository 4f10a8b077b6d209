/*
 * Turns each frame's touches into pointer and pinch events. Update reads the touches into
 * `current`, adds an up for fingers that vanished since `last`, looks for a pinch, and sends
 * single-finger events only if no multi-finger sequence is running. Listeners may call back into
 * the service at any of these points, so flags are changed before an event is raised and the lists
 * are walked as copies. Every way of switching off ends in ForceCancel, which releases the fingers
 * and forgets them.
 */
#include "puzzle/input/InputGestureService.h"

#include <algorithm>
#include <exception>

#include "engine/core/Input.h"
#include "engine/core/ScopeExit.h"
#include "engine/ui/EventSystem.h"
#include "puzzle/board/PuzzlePiece.h"

namespace tesselko {
namespace {

constexpr std::size_t UsualMostFingers = 5;
constexpr float ShortestPinchPixels = 0.0001f;

const PointerFrame* FindFrame(const std::vector<PointerFrame>& frames, int id) {
  const auto found = std::ranges::find(frames, id, &PointerFrame::id);
  return found == frames.end() ? nullptr : &*found;
}

// Not pressed and without movement, so SendEvents treats it as a lift, and
// RecoverMissingPointerUps does not find it missing again a frame later.
PointerFrame SyntheticUp(const PointerFrame& frame) {
  return {.id = frame.id, .pos = frame.pos, .up = true, .topUI = frame.topUI};
}

}  // namespace

void InputGestureService::SetServiceEnabled(bool value) {
  // The flag changes first, so a listener that switches the service off again during the
  // cancellation changes nothing.
  if (std::exchange(inputEnabled, value) && !value) ForceCancel();
}

void InputGestureService::EndPinch() {
  if (std::exchange(pinchActive, false)) OnPinchEnd.Emit();
}

Node* InputGestureService::RaycastTop(Vec2 screenPos) {
  return EventSystem::RaycastTop(screenPos);
}

PuzzlePiece* InputGestureService::IsPointerOverPuzzlePiece(Vec2 screenPos) {
  const Node* top = RaycastTop(screenPos);
  return top ? top->GetInParents<PuzzlePiece>() : nullptr;
}

std::optional<PointerFrame> InputGestureService::ReadMouse(const MouseState& mouse) const {
  // The frame of the release still counts, or the up would be lost.
  if (!mouse.wentDown && !mouse.held && !mouse.wentUp) return std::nullopt;

  const PointerFrame* before = FindFrame(last, MousePointerId);
  PointerFrame frame{.id = MousePointerId,
                     .pos = mouse.position,
                     .delta = before ? mouse.position - before->pos : Vec2{},
                     .down = mouse.wentDown,
                     .up = mouse.wentUp,
                     .pressed = mouse.held};
  frame.topUI = TargetOf(frame);
  return frame;
}

void InputGestureService::Awake() {
  if (!ClaimInstance()) return SetEnabled(false);
  for (Frames* frames : {&current, &last, &dispatchPointers, &cancelPointers}) frames->reserve(UsualMostFingers);
}

void InputGestureService::Update() {
  if (!inputEnabled) return;
  ReadTouches();
  RecoverMissingPointerUps();
  TrackPinch();
  if (!multiPointerSequenceActive) SendEvents();
}

void InputGestureService::OnDisable() {
  inputEnabled = false;
  ForceCancel();
}

void InputGestureService::OnApplicationPause(bool paused) {
  if (paused) ForceCancel();
}

void InputGestureService::OnApplicationFocus(bool focused) {
  if (!focused) ForceCancel();
}

void InputGestureService::ReadTouches() {
  std::swap(last, current);
  current.clear();
  for (const Touch& touch : Input::Touches()) {
    PointerFrame frame{.id = touch.fingerId,
                       .pos = touch.position,
                       .delta = touch.delta,
                       .down = touch.phase == TouchPhase::Began,
                       .up = !touch.IsPressed(),
                       .pressed = touch.IsPressed()};
    frame.topUI = TargetOf(frame);
    current.push_back(std::move(frame));
  }
}

Handle<Node> InputGestureService::TargetOf(const PointerFrame& frame) const {
  // A finger keeps the target it came down on, even when it is dragged over something else. One
  // that has just come down gets a new raycast, whatever `last` holds under the same id.
  const PointerFrame* before = frame.down ? nullptr : FindFrame(last, frame.id);
  return before ? before->topUI : Handle<Node>{RaycastTop(frame.pos)};
}

// Must run before TrackPinch: the added frames are not pressed, so they do not count towards a
// pinch, but they keep `current` from being empty in this frame.
void InputGestureService::RecoverMissingPointerUps() {
  for (const PointerFrame& frame : last) {
    if (frame.pressed && !FindFrame(current, frame.id)) current.push_back(SyntheticUp(frame));
  }
}

// A pinch needs exactly two pressed fingers. A third one ends it, and going back to two starts a
// new one with a new start distance. A single finger that remains stays silent until it has lifted
// too.
void InputGestureService::TrackPinch() {
  // A forced cancellation by a listener empties `current`, so nothing below acts on the fingers it forgot.
  if (std::ranges::count_if(current, &PointerFrame::pressed) >= 2 && !std::exchange(multiPointerSequenceActive, true)) {
    // A finger that lifts just as two others land gets no pointer-up of its own, and would keep hold of its piece.
    CancelPointers(/*includeLifting=*/true);
  }

  if (std::ranges::count_if(current, &PointerFrame::pressed) == 2) {
    const auto first = std::ranges::find_if(current, &PointerFrame::pressed);
    Pinch(*first, *std::ranges::find_if(first + 1, current.end(), &PointerFrame::pressed));
    return;
  }
  EndPinch();
  // The frame of the last lift still holds that finger, so the sequence ends one frame later. Its
  // up is therefore not sent a second time by SendEvents.
  if (current.empty()) multiPointerSequenceActive = false;
}

// The scale is relative to the previous frame, not to the start: 200 pixels and then 220 give 1.1.
// The first frame gives 1, as does a previous distance too short to divide by.
void InputGestureService::Pinch(const PointerFrame& first, const PointerFrame& second) {
  const float distance = glm::distance(first.pos, second.pos);
  const bool starts = !std::exchange(pinchActive, true);
  if (starts) pinchStartDistance = lastDistance = distance;

  const PinchData pinch{.center = (first.pos + second.pos) * 0.5f,
                        .scaleDelta = lastDistance > ShortestPinchPixels ? distance / lastDistance : 1.0f,
                        .distance = distance,
                        .startDistance = pinchStartDistance,
                        .topUI_1 = first.topUI,
                        .topUI_2 = second.topUI};
  // Stored before the event, because a listener may cancel and empty the list that `first` and
  // `second` refer to.
  lastDistance = distance;
  (starts ? OnPinchStart : OnPinch).Emit(pinch);
}

void InputGestureService::SendEvents() {
  dispatchPointers = current;
  const int version = pointerStateVersion;
  for (const PointerFrame& frame : dispatchPointers) {
    // A listener forced a cancellation, which has already dealt with the fingers still pressed.
    if (version != pointerStateVersion) return;
    if (frame.down) {
      OnPointerDown.Emit(frame);
    } else if (frame.pressed && frame.delta != Vec2{}) {
      OnPointerMove.Emit(frame);
    } else if (frame.up) {
      OnPointerUp.Emit(frame);
    }
  }
}

void InputGestureService::CancelPointers(bool includeLifting) {
  // A listener that cancels from inside its OnPointerUp must not start a second round.
  if (std::exchange(cancellingPointers, true)) return;
  const ScopeExit finish{[this] { cancellingPointers = false; }};

  cancelPointers = current;
  for (const PointerFrame& frame : cancelPointers) {
    if (frame.pressed || includeLifting) OnPointerUp.Emit(SyntheticUp(frame));
  }
}

// The version goes up first, to stop a dispatch that is under way. An exception from a listener is
// held until the state is cleared, so that no finger or pinch outlives the cancellation, and is
// then passed on.
void InputGestureService::ForceCancel() {
  ++pointerStateVersion;
  std::exception_ptr failure;
  try {
    CancelPointers(/*includeLifting=*/false);
  } catch (...) {
    failure = std::current_exception();
  }

  current.clear();
  last.clear();
  multiPointerSequenceActive = false;
  EndPinch();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace tesselko
