#pragma once

#include "engine/ui/controls/Toggle.h"

namespace engine {

// Keeps at most one of its toggles on (Toggle::SetGroup).
class ToggleGroup : public Component {
public:
  // Null until a member has been switched on.
  Toggle* ActiveToggle() const { return active; }

private:
  friend class Toggle;
  Handle<Toggle> active;
};

}  // namespace engine
