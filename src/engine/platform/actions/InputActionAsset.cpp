/*
 * Builds action maps from JSON and passes lookups and switching on to them. Searches go through
 * the maps in the order the JSON lists them and the first match wins, so a name used in two maps
 * finds the earlier one.
 */
#include "engine/platform/actions/InputActionAsset.h"

#include <algorithm>
#include <stdexcept>

#include "engine/io/Json.h"

namespace engine {
namespace {

struct Definition {
  std::string name;
  std::vector<InputActionMap::Definition> maps;
  std::vector<InputActionAsset::ControlScheme> controlSchemes;

  void Members(auto& member) {
    member("name", name);
    member("maps", maps);
    member("controlSchemes", controlSchemes);
  }
};

// Returning nullptr_t lets one helper serve both finders, as it converts to either pointer type.
std::nullptr_t NotFound(std::string_view kind, std::string_view name, bool throws) {
  if (throws) throw std::invalid_argument{"There is no input " + std::string{kind} + " named " + std::string{name}};
  return nullptr;
}

}  // namespace

InputActionAsset::InputActionAsset(std::string_view json) {
  auto definition = Json::Read<Definition>(json, JsonMapping::Plain);
  name = std::move(definition.name);
  controlSchemes = std::move(definition.controlSchemes);
  // The map keeps a reference to limits, not a copy, so a later change to them applies from the
  // next read. This also ties the maps to this object, which cannot be copied.
  for (InputActionMap::Definition& map : definition.maps) maps.emplace_back(std::move(map), limits);
}

std::vector<InputAction*> InputActionAsset::Actions() {
  std::vector<InputAction*> all;
  for (InputActionMap& map : maps) {
    for (InputAction& action : map.Actions()) all.push_back(&action);
  }
  return all;
}

std::vector<InputBinding> InputActionAsset::Bindings() const {
  std::vector<InputBinding> all;
  for (const InputActionMap& map : maps) all.insert(all.end(), map.Bindings().begin(), map.Bindings().end());
  return all;
}

bool InputActionAsset::Contains(const InputAction& action) {
  // Compares addresses, so an equal-looking action of another asset does not count.
  return std::ranges::count(Actions(), &action) > 0;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view mapName, bool throwIfNotFound) {
  const auto found = std::ranges::find(maps, mapName, &InputActionMap::Name);
  return found != maps.end() ? &*found : NotFound("action map", mapName, throwIfNotFound);
}

InputAction* InputActionAsset::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) {
  for (InputActionMap& map : maps) {
    if (InputAction* action = map.FindAction(actionNameOrId)) return action;
  }
  return NotFound("action", actionNameOrId, throwIfNotFound);
}

std::optional<InputActionAsset::FoundBinding> InputActionAsset::FindBinding(const InputBinding& mask) {
  int index = 0;
  for (InputActionMap& map : maps) {
    for (const InputBinding& binding : map.Bindings()) {
      // The index runs on from map to map, as in Bindings(): with three bindings in the first map,
      // the second one of the next map is 4. The action is looked up in the binding's own map and
      // is null if nothing there answers to the name.
      if (mask.Matches(binding)) return FoundBinding{index, map.FindAction(binding.action)};
      ++index;
    }
  }
  return std::nullopt;
}

void InputActionAsset::Enable() {
  for (InputActionMap& map : maps) map.Enable();
}

void InputActionAsset::Disable() {
  for (InputActionMap& map : maps) map.Disable();
}

}  // namespace engine
