#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/Wait.h"

namespace engine {

class Fiber;

// Watches or stops one started task. Dropping it changes nothing.
class TaskHandle {
public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Fiber> fiber) : fiber(std::move(fiber)) {}

  bool IsRunning() const;
  void Stop();

  // Waits until the task has ended or been stopped.
  auto operator co_await() const {
    return WaitUntil{[task = *this] { return !task.IsRunning(); }};
  }

private:
  std::weak_ptr<Fiber> fiber;
};

// Anything that can be started: a task, whose result is dropped, or a lambda that returns one. The lambda is kept
// for as long as its task runs, so it may capture.
class Startable {
public:
  Startable(Task<> task) : task(std::move(task)) {}
  template <class T>
  Startable(Task<T> task) : task(DropResult(std::move(task))) {}
  template <std::invocable MakeTask>
  Startable(MakeTask makeTask) : task(KeepWhileRunning(std::move(makeTask))) {}

private:
  friend class TaskScope;

  template <class T>
  static Task<> DropResult(Task<T> task) {
    co_await task;
  }
  template <class MakeTask>
  static Task<> KeepWhileRunning(MakeTask makeTask) {
    co_await makeTask();
  }

  Task<> task;
};

// Owns running tasks and stops them when it goes. Components have their own; a plain class keeps one as its
// last member.
class TaskScope {
public:
  TaskScope() = default;
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;
  ~TaskScope() { StopAll(); }

  // Runs the task up to its first wait before returning. An exception that leaves it is logged.
  TaskHandle Start(Startable startable);
  void StopAll();

private:
  std::vector<std::shared_ptr<Fiber>> fibers;
};

}  // namespace engine
