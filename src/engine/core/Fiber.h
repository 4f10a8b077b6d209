#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

#include "engine/core/Task.h"
#include "engine/core/Wait.h"

namespace engine {

// One started task, with the chain of tasks it awaits. Game code meets it only through TaskScope.
class Fiber {
public:
  // The caller gives the new fiber its first Resume.
  static std::shared_ptr<Fiber> Create(Task<> task);
  // For the main loop: resumes every fiber whose wait is over.
  static void ResumeAll(ResumePoint point);
  static void StopAll();

  bool IsAlive() const { return alive; }
  // Runs it up to its next wait.
  void Resume();
  // A fiber that stops itself runs on to its next wait and is unwound there.
  void Stop();

private:
  friend class Waiter;

  bool ShouldResume(ResumePoint point);

  Task<> root;
  std::coroutine_handle<> innermost;
  Waiter* waiter = nullptr;
  std::int64_t suspendedInFrame = 0;
  bool alive = true;
  bool executing = false;
};

}  // namespace engine
