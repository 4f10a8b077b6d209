/*
 * Moves a component through its life by comparing its flags with the state of its node. SetEnabled
 * and Retire end in SyncState, which makes the calls that are due, while Destroy only queues the
 * component with the world.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value && node) SyncState();
}

void Component::Destroy() {
  World::Get().doomedComponents.emplace_back(this);
}

TaskHandle Component::StartRoutine(Startable routine) {
  return IsNodeActive() && !retired ? routines.Start(std::move(routine)) : TaskHandle{};
}

TaskHandle Component::StartTask(Startable task) {
  return retired ? TaskHandle{} : tasks.Start(std::move(task));
}

bool Component::IsNodeActive() const {
  return node && node->IsActiveInHierarchy();
}

void Component::SyncState() {
  if (!awake && !retired && IsNodeActive()) {
    awake = true;
    Guarded([this] { Awake(); });
  }
  if (!IsNodeActive()) routines.StopAll();

  const bool shouldRun = awake && !retired && IsActiveAndEnabled();
  const bool isRunning = runningIndex >= 0;
  if (shouldRun && !isRunning) {
    // Listed before OnEnable, so a nested SyncState from that call sees it as running and does not
    // enable it twice.
    World::Get().AddRunning(*this);
    Guarded([this] { OnEnable(); });
    // OnEnable may have disabled the component again, so the index is read anew.
    if (std::exchange(missedRectChange, false) && runningIndex >= 0) Guarded([this] { OnRectChanged(); });
  } else if (isRunning && !shouldRun) {
    World::Get().RemoveRunning(*this);
    Guarded([this] { OnDisable(); });
  }
}

void Component::Retire() {
  if (std::exchange(retired, true)) return;

  // Tasks are unwound while the derived class, whose members their locals may use, is still whole.
  routines.StopAll();
  tasks.StopAll();
  // With retired set, shouldRun is false, so a running component gets OnDisable here, ahead of
  // OnDestroy.
  SyncState();
  if (awake) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
