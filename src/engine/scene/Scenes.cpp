/*
 * Holds the named scene builders and swaps one scene for another. Load only notes the name, and
 * FinishLoad later clears the scene root, runs the builder and raises the loaded signal.
 */
#include "engine/scene/Scenes.h"

#include <map>
#include <optional>

#include "engine/core/Global.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine::Scenes {
namespace {

struct Registry {
  std::map<std::string, Node::Builder, std::less<>> builders;
  std::string current;
  std::optional<std::string> pending;
  Signal<> loaded;
};

}  // namespace

void Register(std::string name, Node::Builder build) {
  Global<Registry>().builders[std::move(name)] = std::move(build);
}

bool IsRegistered(std::string_view name) {
  return Global<Registry>().builders.contains(name);
}

std::vector<std::string> RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& [name, build] : Global<Registry>().builders) names.push_back(name);
  return names;
}

void Load(std::string_view name) {
  if (!IsRegistered(name)) return Log::Error("There is no scene named '{}'.", name);
  // A second Load before FinishLoad replaces the first.
  Global<Registry>().pending = name;
}

const std::string& CurrentName() {
  return Global<Registry>().current;
}
Signal<>& OnLoaded() {
  return Global<Registry>().loaded;
}

Node& Root() {
  return World::Get().SceneRoot();
}
Node& PersistentRoot() {
  return World::Get().PersistentRoot();
}

void FinishLoad() {
  Registry& registry = Global<Registry>();
  if (!registry.pending) return;
  // Cleared before the builder runs, so a Load made while building or waking stays pending for the
  // next FinishLoad.
  registry.current = *std::exchange(registry.pending, std::nullopt);

  World::Get().DestroyChildren(Root());
  // An inactive root keeps the new nodes asleep until the builder is done. If the builder throws,
  // Guarded lets the root come back on with what was built.
  Root().SetActive(false);
  Guarded([&] { registry.builders.at(registry.current)(Root()); });
  Root().SetActive(true);
  Guarded([&] { registry.loaded.Emit(); });
}

}  // namespace engine::Scenes
