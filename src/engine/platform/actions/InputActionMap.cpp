/*
 * Gives fingers stable touch numbers and reads actions from them. While the map is on, Poll wakes
 * once a frame, has ReadTouches update the numbered slots, then passes what ReadControl finds to
 * InputAction::Read, which emits the signals. Enable and Disable start and stop that routine.
 */
#include "engine/platform/actions/InputActionMap.h"

#include <algorithm>

#include "engine/core/Guarded.h"

namespace engine {
namespace {

constexpr std::string_view TouchDevice = "Touchscreen";
// The touch's number and the control's name follow.
constexpr std::string_view TouchPath = "<Touchscreen>/touch";

}  // namespace

InputActionMap::InputActionMap(Definition definition, const InputLimits& limits)
    : name(std::move(definition.name)), bindings(std::move(definition.bindings)), limits(limits) {
  for (InputAction::Definition& action : definition.actions) actions.emplace_back(std::move(action));
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) {
  const auto found = std::ranges::find_if(actions, [&](const InputAction& action) {
    return action.Name() == nameOrId || action.GetDefinition().id == nameOrId;
  });
  return found == actions.end() ? nullptr : &*found;
}

void InputActionMap::Enable() {
  if (IsEnabled()) return;
  ReadTouches();
  for (InputAction& action : actions) {
    action.waitsForRest = !action.GetDefinition().initialStateCheck && ReadControl(action);
  }
  polling = tasks.Start(Poll());
}

void InputActionMap::Disable() {
  polling.Stop();
  // An empty reading makes an action that has a value emit canceled and leaves one at rest silent.
  for (InputAction& action : actions) action.Read(std::nullopt);
}

Routine InputActionMap::Poll() {
  for (;;) {
    co_await NextFrame();
    ReadTouches();
    for (InputAction& action : actions) {
      // A listener may have switched the map off.
      if (IsEnabled()) Guarded([&] { action.Read(ReadControl(action)); });
    }
  }
}

void InputActionMap::ReadTouches() {
  const std::span<const Touch> now = Input::Touches();
  // Lifted fingers free their slots before new ones are placed. If fingers 5 and 7 hold slots 0
  // and 1 and 5 lifts, 7 stays at 1 and a newcomer in the same frame gets 0.
  for (std::optional<Touch>& slot : touches) {
    if (!slot) continue;
    const auto same = std::ranges::find(now, slot->fingerId, &Touch::fingerId);
    slot = same != now.end() && same->IsPressed() ? std::optional{*same} : std::nullopt;
  }
  for (const Touch& touch : now) {
    const auto holdsIt = [&](const std::optional<Touch>& slot) { return slot && slot->fingerId == touch.fingerId; };
    if (!touch.IsPressed() || std::ranges::any_of(touches, holdsIt)) continue;
    const auto free = std::ranges::find(touches, false, &std::optional<Touch>::has_value);
    if (free != touches.end()) *free = touch;
  }
}

std::optional<Vec2> InputActionMap::ReadControl(const InputAction& action) const {
  if (limits.devices && std::ranges::count(*limits.devices, TouchDevice) == 0) return std::nullopt;

  for (const InputBinding& binding : bindings) {
    if (binding.action != action.Name() || (limits.bindingMask && !limits.bindingMask->Matches(binding))) continue;
    if (!binding.path.starts_with(TouchPath)) continue;
    // One digit is read: touch1/press gives 1. A path that ends here yields the string's closing
    // NUL, which wraps to a huge number, so the range check skips it before substr could start
    // past the end.
    const auto number = static_cast<std::size_t>(binding.path[TouchPath.size()] - '0');
    if (number >= touches.size() || !touches[number]) continue;

    const std::string_view control = std::string_view{binding.path}.substr(TouchPath.size() + 1);
    if (control == "/press") return Vec2{1, 0};
    if (control == "/position") return touches[number]->position;
  }
  return std::nullopt;
}

}  // namespace engine
