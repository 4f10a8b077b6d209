#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TaskScope.h"

namespace engine {

class Node;

// A piece of behaviour on a node, which owns it.
//
// Its life: OnAdded; Awake, once, when its node is first active (also if the component is disabled); OnEnable and
// OnDisable as it starts and stops being both enabled and active; Start before its first Update; OnDestroy if it
// ever woke. An exception that leaves any of these is logged and the frame goes on.
class Component : public Trackable {
public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Not yet available in the constructor.
  Node& GetNode() const { return *node; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return enabled && IsNodeActive(); }
  // Whether it takes part in drawing and hit tests. Saves those walks a cast for every other component.
  bool IsVisual() const { return visual; }

  // Removes the component at the end of the frame.
  void Destroy();

  // Runs until it ends, the node is deactivated or the component is destroyed. On an inactive node it never starts.
  TaskHandle StartRoutine(Startable routine);
  void StopAllRoutines() { routines.StopAll(); }
  // Runs until it ends or the component is destroyed, whether the node is active or not.
  TaskHandle StartTask(Startable task);

protected:
  // Called at once by Node::Add, also on an inactive node.
  virtual void OnAdded() {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // After layout, just before the frame is drawn.
  virtual void PreRender() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // These three reach every woken component on an active node.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // These four reach a component between its OnEnable and OnDisable.
  // The node's rectangle changed size. A change made while the component did not run reaches it once, right after its
  // next OnEnable, so a component put away in a pool or on a hidden tab still follows a resized window.
  virtual void OnRectChanged() {}
  // A child was added, removed, reordered, shown or hidden.
  virtual void OnChildrenChanged() {}
  virtual void OnParentChanged() {}
  // What the node or one of its children shows now wants another size (Node::NotifyContentChanged).
  virtual void OnContentChanged() {}

  void MarkVisual() { visual = true; }

private:
  friend class Node;
  friend class World;

  bool IsNodeActive() const;
  // Makes whichever of the calls Awake, OnEnable and OnDisable are due. Safe to call at any time, also from them.
  void SyncState();
  void Retire();

  Node* node = nullptr;
  // The place in the world's list of running components, while it runs.
  int runningIndex = -1;
  bool enabled = true;
  bool awake = false;
  bool started = false;
  bool retired = false;
  bool visual = false;
  // The node changed size while this did not run.
  bool missedRectChange = false;
  TaskScope routines;
  TaskScope tasks;
};

}  // namespace engine
