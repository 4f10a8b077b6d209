/*
 * Turns successive readings of a control into started, performed and canceled signals, and decides
 * which bindings a mask covers.
 */
#include "engine/platform/actions/InputAction.h"

namespace engine {

bool InputBinding::Matches(const InputBinding& other) const {
  const auto agrees = [](const std::string& wanted, const std::string& found) {
    return wanted.empty() || wanted == found;
  };
  return agrees(id, other.id) && agrees(path, other.path) && agrees(action, other.action);
}

void InputAction::Read(std::optional<Vec2> reading) {
  // The first empty reading ends the wait; until then a held control emits nothing.
  waitsForRest &= reading.has_value();
  if (waitsForRest || reading == value) return;

  const bool wasAtRest = !std::exchange(value, reading);
  if (!reading) return canceled.Emit({*this, Phase::Canceled, {}});
  if (wasAtRest) started.Emit({*this, Phase::Started, *reading});
  performed.Emit({*this, Phase::Performed, *reading});
}

}  // namespace engine
