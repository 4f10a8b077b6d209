#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

// One scene is loaded at a time. Beside it stand the nodes that last as long as the application.
namespace engine::Scenes {

// `build` fills the scene's root; nothing wakes until it has returned.
void Register(std::string name, Node::Builder build);
bool IsRegistered(std::string_view name);
std::vector<std::string> RegisteredNames();

// Replaces the scene before the next frame. An unknown name is logged and changes nothing.
void Load(std::string_view name);
const std::string& CurrentName();
// Raised when a scene has been built and has woken.
Signal<>& OnLoaded();

// The parent of the scene's top nodes.
Node& Root();
// The parent of the nodes that survive scene loads.
Node& PersistentRoot();
inline void KeepAcrossScenes(Node& node) {
  node.SetParent(PersistentRoot());
}

// For the main loop: carries out a pending Load.
void FinishLoad();

// The first T in either root, on an active node or not; null when there is none.
template <class T>
T* Find() {
  T* found = Root().GetInChildren<T>();
  return found ? found : PersistentRoot().GetInChildren<T>();
}

}  // namespace engine::Scenes
