/*
 * Switches a toggle and keeps its group's one choice in step. Set decides whether a change is
 * allowed, and Store carries it out.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup& value) {
  // Also keeps a toggle that rejoins its own group from switching itself off.
  if (group && group->active == this) group->active = nullptr;
  group = value;
  if (isOn) ReplaceGroupsChoice(true);
}

void Toggle::SetCheckmark(Node& node) {
  checkmark = node;
  node.SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (AcceptsInput()) SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
  // A grouped toggle goes off through ReplaceGroupsChoice, which calls Store directly.
  if (value == isOn || (group && !value)) return;
  if (group) {
    ReplaceGroupsChoice(notify);
    // A listener of the member that was switched off may have chosen yet another.
    if (group->active != this) return;
  }
  Store(value, notify);
}

void Toggle::Store(bool value, bool notify) {
  // State and checkmark are updated before listeners run.
  if (std::exchange(isOn, value) == value) return;
  if (checkmark) checkmark->SetActive(value);
  if (notify) onValueChanged.Emit(value);
}

void Toggle::ReplaceGroupsChoice(bool notify) {
  if (Toggle* previous = std::exchange(group->active, this)) previous->Store(false, notify);
}

}  // namespace engine
