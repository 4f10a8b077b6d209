#pragma once

#include "engine/ui/controls/Toggle.h"

namespace engine {

// Keeps at most one of its toggles on (Toggle::SetGroup).
class ToggleGroup : public Component {
private:
  friend class Toggle;
  Handle<Toggle> active;
};

}  // namespace engine
