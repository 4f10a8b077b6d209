#include "engine/core/TaskScope.h"

#include "engine/core/Fiber.h"

namespace engine {

bool TaskHandle::IsRunning() const {
  const auto running = fiber.lock();
  return running && running->IsAlive();
}

void TaskHandle::Stop() {
  if (const auto running = fiber.lock()) running->Stop();
}

TaskHandle TaskScope::Start(Startable startable) {
  std::erase_if(fibers, [](const auto& fiber) { return !fiber->IsAlive(); });
  // Listed before it runs, so that its very first step can already stop it.
  const auto fiber = fibers.emplace_back(Fiber::Create(std::move(startable.task)));
  fiber->Resume();
  return TaskHandle{fiber};
}

void TaskScope::StopAll() {
  for (const auto& fiber : std::exchange(fibers, {})) fiber->Stop();
}

}  // namespace engine
