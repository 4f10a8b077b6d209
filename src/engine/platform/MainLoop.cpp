#include "engine/platform/MainLoop.h"

#include <malloc.h>

#include "engine/core/Fiber.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Left to itself, glibc soon serves even whole pictures from its heaps, one to a thread, and these hardly ever shrink.
// With fixed limits, a picture's memory goes back to the system as soon as it is freed.
void KeepPicturesOffTheHeap() {
#ifdef __GLIBC__
  constexpr int SmallestPictureBytes = 1 << 20;
  constexpr int SpareHeapBytes = 4 << 20;
  mallopt(M_MMAP_THRESHOLD, SmallestPictureBytes);
  mallopt(M_TRIM_THRESHOLD, SpareHeapBytes);
#endif
}

}  // namespace

MainLoop::MainLoop() : renderer(std::make_unique<CanvasRenderer>()) {
  KeepPicturesOffTheHeap();
}

MainLoop::~MainLoop() {
  World& world = World::Get();
  world.DestroyChildren(world.SceneRoot());
  world.DestroyChildren(world.PersistentRoot());
  Fiber::StopAll();
  ThreadPool::Shared().Drain();
  renderer.reset();
  ResetGlobals();
}

void MainLoop::RunFrame(double elapsed, const std::function<void()>& draw) {
  World& world = World::Get();
  Time::BeginFrame(elapsed);
  Input::SetTouches(touches.NextFrame());
  Scenes::FinishLoad();
  Mailbox::Deliver();

  world.StartNewcomers();
  EventSystem::Get().Update();
  world.Update();
  Fiber::ResumeAll(ResumePoint::AfterUpdate);
  TweenPlayer::Get().Update();
  world.LateUpdate();
  world.DestroyDoomed();

  Canvas::ForceUpdate();
  world.PreRender();
  if (draw) draw();

  Fiber::ResumeAll(ResumePoint::EndOfFrame);
  world.DestroyDoomed();
  Preferences::Update();
}

void MainLoop::Draw(const TexturePtr& target) {
  renderer->Draw(target);
}

void MainLoop::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  if (paused) SetFocused(false);
  World::Get().SendPause(paused);
  if (paused) {
    // The system may end a paused application without another word.
    Preferences::Flush();
  } else {
    SetFocused(true);
  }
}

void MainLoop::SetFocused(bool value) {
  if (std::exchange(focused, value) == value) return;
  if (!focused) touches.CancelAll();
  World::Get().SendFocus(focused);
}

void MainLoop::Quit() {
  World& world = World::Get();
  world.SendQuit();
  // Components store things as they go, so they go before the last flush.
  world.DestroyChildren(world.SceneRoot());
  world.DestroyChildren(world.PersistentRoot());
  Preferences::Flush();
}

}  // namespace engine
