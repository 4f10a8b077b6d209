/*
 * Runs coroutines cooperatively. Resume continues a fiber's innermost coroutine until a Waiter
 * suspends it and records itself there; ResumeAll later asks that waiter whether the wait is over.
 * The list in the Scheduler keeps fibers alive until the end of a ResumeAll pass.
 */
#include "engine/core/Fiber.h"

#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Guarded.h"

namespace engine {
namespace {

struct Scheduler {
  std::vector<std::shared_ptr<Fiber>> fibers;
  Fiber* current = nullptr;
};

}  // namespace

void Waiter::await_suspend(std::coroutine_handle<> waiting) {
  // Set only during Resume, so a Waiter can suspend only inside a running fiber.
  Fiber& fiber = *Global<Scheduler>().current;
  fiber.innermost = waiting;
  fiber.waiter = this;
  fiber.suspendedInFrame = Time::Frame();
}

std::shared_ptr<Fiber> Fiber::Create(Task<> task) {
  auto fiber = std::make_shared<Fiber>();
  // Read before the move below, which hands the task over to the root.
  fiber->innermost = task.frame;
  fiber->root = std::move(task);
  Global<Scheduler>().fibers.push_back(fiber);
  return fiber;
}

void Fiber::ResumeAll(ResumePoint point) {
  auto& fibers = Global<Scheduler>().fibers;
  // By index: a resumed fiber may start others.
  for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
    Fiber& fiber = *fibers[i];
    if (fiber.ShouldResume(point)) fiber.Resume();
  }
  std::erase_if(fibers, [](const auto& fiber) { return !fiber->alive; });
}

void Fiber::StopAll() {
  auto& fibers = Global<Scheduler>().fibers;
  // The size is read anew each time, so fibers started while others unwind are stopped too.
  for (std::size_t i = 0; i < fibers.size(); ++i) fibers[i]->Stop();
}

void Fiber::Stop() {
  alive = false;
  // A running coroutine must not be destroyed; Resume and ShouldResume call Stop again once it has
  // left.
  if (!executing) root = {};
}

bool Fiber::ShouldResume(ResumePoint point) {
  // Needs a waiter, which the first Resume sets.
  if (!alive || waiter->GetResumePoint() != point) return false;
  if (point == ResumePoint::AfterUpdate && suspendedInFrame == Time::Frame()) return false;

  // The condition is game code: it may throw, or stop the fiber whose frame holds it.
  bool over = false;
  executing = true;
  try {
    over = waiter->IsOver();
  } catch (...) {
    ReportUncaught(std::current_exception());
    alive = false;
  }
  executing = false;
  if (!alive) Stop();
  return alive && over;
}

void Fiber::Resume() {
  Scheduler& scheduler = Global<Scheduler>();
  // Resumes can nest when a fiber starts another, so the outer one is put back afterwards.
  Fiber* const outer = std::exchange(scheduler.current, this);
  executing = true;
  innermost.resume();
  executing = false;
  scheduler.current = outer;

  if (root.frame.done()) {
    alive = false;
    Guarded([this] { root.await_resume(); });
  }
  if (!alive) Stop();
}

}  // namespace engine
