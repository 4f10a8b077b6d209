#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Future.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/scene/Scenes.h"
#include "support/Hand.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace engine {

// A test with a running engine: a headless host on a virtual clock, with a data folder of its own. It fails on a
// warning or error that it did not announce to `log`.
class HostTest : public testing::Test {
protected:
  enum class Exit { Quit, Kill };

  // Change `options` in the fixture's constructor, or before a Relaunch.
  HostTest() { options.dataDir = dataFolder.Path(); }

  void SetUp() override { Start(); }
  void TearDown() override { Stop(); }
  // Called on every launch, with the engine ready and no frame run.
  virtual void OnLaunch() {}

  // A new launch keeps the data folder and the wall clock, and nothing else.
  void Stop(Exit exit = Exit::Quit);
  void Start();
  void Relaunch(Exit exit = Exit::Quit);

  HeadlessHost& Host() { return host.value(); }
  Hand& Fingers() { return hand.value(); }

  void RunFrames(int count = 1);
  void RunFor(double seconds) { Host().RunFor(seconds); }
  // False when `timeout` virtual seconds were not enough.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeout = 10);

  // Runs frames until the task has ended and gives its result. Throws when it does not end.
  template <class T>
  T Await(Task<T> task, double timeout = 60) {
    const Future<T> result;
    TaskScope scope;
    scope.Start([&]() -> Task<> {
      if constexpr (std::is_void_v<T>) {
        co_await task;
        result.Complete();
      } else {
        result.Complete(co_await task);
      }
    });
    if (!RunUntil([&] { return result.IsDone(); }, timeout)) throw std::runtime_error{"The task did not end"};
    return static_cast<T>(std::move(result.Result()));
  }

  // A root canvas that takes pointers.
  static Node& AddCanvas(std::string name = "Canvas", int sortingOrder = 0);

  // These wait a few virtual seconds for their node (see Hand.h) and throw when it does not come.
  Node& AwaitNode(std::string_view pathEnd, double timeout = 10);
  Node& AwaitText(std::string_view text, double timeout = 10);
  // Also wait until the node has stopped moving.
  void Tap(std::string_view pathEnd) { TapWhenStill(AwaitNode(pathEnd)); }
  void TapText(std::string_view text) { TapWhenStill(AwaitText(text)); }

  // Where TESSELKO_SHOTS names a folder, saves the screen there as <name>.png. Does nothing otherwise.
  void Shot(std::string_view name);

  LogWatch log;
  TempFolder dataFolder;
  HeadlessOptions options;

private:
  void TapWhenStill(Handle<Node> node);

  std::optional<HeadlessHost> host;
  std::optional<Hand> hand;
};

}  // namespace engine
