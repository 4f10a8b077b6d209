#include "engine/platform/MainLoop.h"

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

MainLoop::MainLoop() : renderer(std::make_unique<CanvasRenderer>()) {}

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
