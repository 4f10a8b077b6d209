#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class ToggleGroup;

// A switch that a click flips. In a group, only switching another member on switches it off.
class Toggle : public Control {
public:
  explicit Toggle(bool isOn = false) : isOn(isOn) {}

  // Only when the value really changes, by click or by code.
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn; }
  // The member that this switches off hears of it first.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  // Joining while on switches the group's other member off.
  void SetGroup(ToggleGroup& value);
  // A node that is shown exactly while the toggle is on.
  void SetCheckmark(Node& node);

  void OnPointerClick(const PointerEvent&) override;

private:
  void Set(bool value, bool notify);
  void Store(bool value, bool notify);
  void ReplaceGroupsChoice(bool notify);

  bool isOn;
  Handle<ToggleGroup> group;
  Handle<Node> checkmark;
};

}  // namespace engine
