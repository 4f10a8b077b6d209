#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

// Ties an action to a control. Paths are "<Touchscreen>/touchN/press" and "<Touchscreen>/touchN/position".
struct InputBinding {
  std::string id;
  std::string path;
  // The action's name.
  std::string action;

  // As a mask, a binding matches those that agree with all of its members that are not empty.
  bool Matches(const InputBinding& other) const;

  void Members(auto& member) {
    member("id", id);
    member("path", path);
    member("action", action);
  }
};

// A named meaning of a control. A button is started and performed as it goes down and canceled as it comes up. A value
// is started with its first reading, performed with every new one and canceled when its finger has gone.
class InputAction {
public:
  struct Definition {
    std::string name;
    // "Button" or "Value".
    std::string type;
    std::string id;
    std::string expectedControlType;
    std::string interactions;
    // Whether a control that is already in use when the action is enabled counts.
    bool initialStateCheck = false;

    void Members(auto& member) {
      member("name", name);
      member("type", type);
      member("id", id);
      member("expectedControlType", expectedControlType);
      member("interactions", interactions);
      member("initialStateCheck", initialStateCheck);
    }
  };

  enum class Phase { Started, Performed, Canceled };

  struct CallbackContext {
    const InputAction& action;
    Phase phase;
    // A position in screen pixels, or (1, 0) for a button that is down. Zero when canceled.
    Vec2 value;
  };

  Signal<const CallbackContext&> started;
  Signal<const CallbackContext&> performed;
  Signal<const CallbackContext&> canceled;

  explicit InputAction(Definition definition) : definition(std::move(definition)) {}

  const std::string& Name() const { return definition.name; }
  const Definition& GetDefinition() const { return definition; }
  // None while it is at rest.
  const std::optional<Vec2>& Value() const { return value; }

private:
  friend class InputActionMap;

  void Read(std::optional<Vec2> reading);

  Definition definition;
  std::optional<Vec2> value;
  // Its control was in use before the action was enabled, and has not been let go since.
  bool waitsForRest = false;
};

}  // namespace engine
