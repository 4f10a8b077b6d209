#pragma once

#include "engine/platform/actions/InputActionMap.h"

namespace engine {

// Maps of input actions, read from JSON: {"name", "maps": [InputActionMap::Definition], "controlSchemes": [{"name"}]}.
// They start switched off.
class InputActionAsset {
public:
  struct ControlScheme {
    std::string name;

    void Members(auto& member) { member("name", name); }
  };

  // The binding, by its place among Bindings(), and its action.
  struct FoundBinding {
    int index = 0;
    InputAction* action = nullptr;
  };

  InputLimits limits;

  // Throws JsonError.
  explicit InputActionAsset(std::string_view json);
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& Name() const { return name; }
  const std::vector<ControlScheme>& ControlSchemes() const { return controlSchemes; }
  std::vector<InputAction*> Actions();
  std::vector<InputBinding> Bindings() const;
  bool Contains(const InputAction& action);

  // When there is none these give null, or throw std::invalid_argument.
  InputActionMap* FindActionMap(std::string_view mapName, bool throwIfNotFound = false);
  InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false);
  // The first that the mask matches.
  std::optional<FoundBinding> FindBinding(const InputBinding& mask);

  void Enable();
  void Disable();

private:
  std::string name;
  std::vector<ControlScheme> controlSchemes;
  std::deque<InputActionMap> maps;
};

}  // namespace engine
