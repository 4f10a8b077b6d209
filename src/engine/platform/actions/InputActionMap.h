#pragma once

#include <array>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/TaskScope.h"
#include "engine/platform/actions/InputAction.h"

namespace engine {

// Which of the asset's bindings count. With neither limit, all do.
struct InputLimits {
  std::optional<InputBinding> bindingMask;
  // By name, as in "Touchscreen".
  std::optional<std::vector<std::string>> devices;
};

// Actions that are switched on and off together. While on, they are read once a frame, after the components' Update.
// A finger takes the lowest free touch number as it comes down and keeps it.
class InputActionMap {
public:
  struct Definition {
    std::string name;
    std::string id;
    std::vector<InputAction::Definition> actions;
    std::vector<InputBinding> bindings;

    void Members(auto& member) {
      member("name", name);
      member("id", id);
      member("actions", actions);
      member("bindings", bindings);
    }
  };

  // `limits` outlives the map.
  InputActionMap(Definition definition, const InputLimits& limits);

  const std::string& Name() const { return name; }
  std::deque<InputAction>& Actions() { return actions; }
  const std::vector<InputBinding>& Bindings() const { return bindings; }
  // Null when there is none.
  InputAction* FindAction(std::string_view nameOrId);

  bool IsEnabled() const { return polling.IsRunning(); }
  void Enable();
  // Cancels the actions that are under way.
  void Disable();

private:
  static constexpr std::size_t TouchCount = 10;

  Routine Poll();
  void ReadTouches();
  std::optional<Vec2> ReadControl(const InputAction& action) const;

  std::string name;
  std::deque<InputAction> actions;
  std::vector<InputBinding> bindings;
  const InputLimits& limits;
  std::array<std::optional<Touch>, TouchCount> touches;
  TaskHandle polling;
  TaskScope tasks;
};

}  // namespace engine
