/*
 * Checks coroutines owned by components and work handed to other threads. Flow awaits SlowDouble,
 * and both write to the fixture's list of steps, which shows how far a coroutine came and when its
 * frame was unwound. The tests then vary what ends it: finishing, hiding or destroying its node,
 * or an exception. The last test counts the turns of ParallelFor.
 */
#include <atomic>

#include <gmock/gmock.h>

#include "engine/core/ParallelFor.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/ThreadPool.h"
#include "support/HostTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TaskTest : public HostTest {
protected:
  Component& AddOwner() { return Scenes::Root().AddChild("Owner").Add<Component>(); }

  Task<int> SlowDouble(int value) {
    // Runs when the coroutine's frame unwinds, whether it finished or was stopped during the wait.
    // On a normal finish this comes before the awaiting Flow resumes, so "unwound" precedes "42".
    const ScopeExit unwound{[this] { steps.push_back("unwound"); }};
    co_await Wait(1);
    co_return value * 2;
  }

  Routine Flow() {
    steps.push_back("begun");
    const int result = co_await SlowDouble(21);
    steps.push_back(std::to_string(result));
  }

  std::vector<std::string> steps;
};

TEST_F(TaskTest, RunsAtOnceAndWaitsInGameTime) {
  // At half speed the wait of one game second takes two real ones: 1.9 s is just short of it and
  // 2.1 s is past it.
  Time::SetScale(0.5f);
  const TaskHandle flow = AddOwner().StartRoutine(Flow());
  RunFor(1.9);
  EXPECT_THAT(steps, ElementsAre("begun"));
  RunFor(0.2);
  EXPECT_THAT(steps, ElementsAre("begun", "unwound", "42"));
  EXPECT_FALSE(flow.IsRunning());
}

TEST_F(TaskTest, HidingStopsRoutinesAndDestroyingStopsTasks) {
  Component& owner = AddOwner();
  const TaskHandle routine = owner.StartRoutine(Flow());
  const TaskHandle task = owner.StartTask(Flow());

  // Hiding ends only what StartRoutine began; what StartTask began lives until the node is
  // destroyed.
  owner.GetNode().SetActive(false);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_TRUE(task.IsRunning());

  owner.GetNode().Destroy();
  // Longer than the wait, so a flow that was still alive would have added "42".
  RunFor(2);
  EXPECT_THAT(steps, ElementsAre("begun", "begun", "unwound", "unwound"));
}

TEST_F(TaskTest, ARoutineMayEndItsOwnNode) {
  const Handle<Component> owner = AddOwner();
  owner->StartRoutine([this, owner]() -> Routine {
    // The routine is stopped while it is running, so it goes on to its next co_await and is not
    // resumed from there. The node's name can still be read after Destroy().
    owner->GetNode().SetActive(false);
    owner->GetNode().Destroy();
    steps.push_back(owner->GetNode().Name());
    co_await NextFrame();
    steps.push_back("resumed");
  });
  RunFrames(3);
  EXPECT_THAT(steps, ElementsAre("Owner"));
  EXPECT_FALSE(owner);
}

TEST_F(TaskTest, WorkersGiveResultsAndExceptionsToTheirWaiter) {
  log.Expect("Uncaught exception: no luck");
  AddOwner().StartTask([this]() -> Routine {
    steps.push_back(co_await RunOnWorker([] { return std::string{"result"}; }));
    // The worker's exception comes out of the co_await, so the step below is skipped and the
    // exception ends up in the log.
    co_await RunOnWorker([] { throw std::runtime_error{"no luck"}; });
    steps.push_back("went on");
  });
  RunFrames(2);
  EXPECT_THAT(steps, ElementsAre("result"));
}

TEST_F(TaskTest, ParallelForTakesEveryTurnOnceEvenIfDropped) {
  // Atomic because turns may run on several threads at once.
  std::vector<std::atomic<int>> turns(1000);
  ParallelFor polled{1000, [&turns](int i) { ++turns[i]; }};
  // Waits by polling, without a call to Complete().
  ASSERT_TRUE(RunUntil([&] { return polled.IsCompleted(); }));
  // The temporary is destroyed at the end of this statement, so its destructor must see every turn
  // through before the counts are read.
  ParallelFor{1000, [&turns](int i) { ++turns[i]; }};
  EXPECT_TRUE(std::ranges::all_of(turns, [](const auto& count) { return count == 2; }));

  ParallelFor failing{10, [](int) { throw std::runtime_error{"bad turn"}; }};
  EXPECT_THROW(failing.Complete(), std::runtime_error);
}

}  // namespace
}  // namespace engine
