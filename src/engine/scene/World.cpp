#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Guarded.h"

namespace engine {

World::World() : sceneRoot(new Node("Scene")), persistentRoot(new Node("Persistent")) {}

World& World::Get() {
  return Global<World>();
}

void World::SendPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::SendFocus(bool focused) {
  Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::SendQuit() {
  Broadcast(&Component::OnApplicationQuit);
}

void World::DestroyDoomed() {
  // OnDestroy may doom more.
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (component) component->GetNode().Remove(*component);
    }
    for (const auto& node : std::exchange(doomedNodes, {})) {
      if (node && node->Parent()) DestroyNow(*node);
    }
  }
}

void World::DestroyChildren(Node& node) {
  while (node.ChildCount() > 0) {
    // All of them hear of it before any is freed, as if they had one parent that was being destroyed.
    for (Component* component : node.ComponentsBelow()) {
      if (&component->GetNode() != &node) component->Retire();
    }
    for (Node* child : node.Children()) child->Destroy();
    DestroyDoomed();
  }
}

void World::AddRunning(Component& component) {
  component.runningIndex = static_cast<int>(running.size());
  running.push_back(&component);
  hasNewcomers |= !component.started;
}

void World::RemoveRunning(Component& component) {
  running[std::exchange(component.runningIndex, -1)] = nullptr;
  hasGaps = true;
}

void World::CloseGaps() {
  if (!std::exchange(hasGaps, false)) return;
  std::erase(running, nullptr);
  for (std::size_t i = 0; i < running.size(); ++i) running[i]->runningIndex = static_cast<int>(i);
}

void World::StartNewcomers() {
  if (!hasNewcomers) return;
  for (std::size_t i = 0; i < running.size(); ++i) {
    Component* component = running[i];
    if (component && !std::exchange(component->started, true)) Guarded([component] { component->Start(); });
  }
  hasNewcomers = false;
}

void World::Step(void (Component::*callback)()) {
  StartNewcomers();
  CloseGaps();
  // Those enabled during the step join the end of the list and wait for the next one.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    if (Component* component = running[i]) Guarded([=] { (component->*callback)(); });
  }
}

void World::Broadcast(const std::function<void(Component&)>& send) {
  for (const Node* root : {persistentRoot.get(), sceneRoot.get()}) {
    for (Component* component : root->ComponentsBelow()) {
      if (component->awake && component->IsNodeActive()) Guarded([&] { send(*component); });
    }
  }
}

void World::DestroyNow(Node& node) {
  // A callback may add components to what is being destroyed; those are retired in a further round.
  for (auto components = node.ComponentsBelow(); !std::ranges::all_of(components, &Component::retired);
       components = node.ComponentsBelow()) {
    for (Component* component : components) component->Retire();
  }
  node.EndLives();

  Node& parent = *node.Parent();
  node.Detach().reset();
  parent.Notify(&Component::OnChildrenChanged);
}

}  // namespace engine
