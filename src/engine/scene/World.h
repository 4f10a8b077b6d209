#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Holds the two root nodes and calls the components below them. The main loop drives it; game code uses Scenes.h.
class World {
public:
  World();
  static World& Get();

  Node& SceneRoot() const { return *sceneRoot; }
  Node& PersistentRoot() const { return *persistentRoot; }

  // Calls Start where it is due. Each of the three steps below begins with this.
  void StartNewcomers();
  void Update() { Step(&Component::Update); }
  void LateUpdate() { Step(&Component::LateUpdate); }
  void PreRender() { Step(&Component::PreRender); }

  void SendPause(bool paused);
  void SendFocus(bool focused);
  void SendQuit();

  // These free nodes, so they are called only from the main loop, when no game code is on the stack.
  void DestroyDoomed();
  void DestroyChildren(Node& node);

private:
  friend class Component;
  friend class Node;

  void AddRunning(Component& component);
  void RemoveRunning(Component& component);
  void CloseGaps();
  void Step(void (Component::*callback)());
  void Broadcast(const std::function<void(Component&)>& send);
  void DestroyNow(Node& node);

  std::unique_ptr<Node> sceneRoot;
  std::unique_ptr<Node> persistentRoot;
  // In the order they were enabled. One that stops leaves a null, so that a walk under way stays valid.
  std::vector<Component*> running;
  bool hasGaps = false;
  bool hasNewcomers = false;
  std::vector<Handle<Node>> doomedNodes;
  std::vector<Handle<Component>> doomedComponents;
};

}  // namespace engine
