/*
 * Drives the main loop from SDL's window and events and from the real clocks. Run alternates
 * between a frame and emptying the event queue, and waits for events while the loop is paused.
 * Dispatch turns fingers, mouse and wheel into touches, in screen points that count upwards from
 * the bottom. ReadClocks uses up the time since its last call, so a further call shortens what the
 * next frame is given.
 */
#include "engine/platform/DesktopHost.h"

#include <ctime>
#include <random>
#include <thread>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/media/AudioMixer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using Milliseconds = chrono::duration<double, std::milli>;

constexpr int MouseFinger = 0;
constexpr int MostFingers = 999;
constexpr int AssumedRefreshRate = 60;

int FingerId(const SDL_TouchFingerEvent& finger) {
  // The mouse has 0 and fingers get 1 to 999: an SDL id of 1000 becomes 2. The cast to unsigned
  // keeps a negative id from giving a negative remainder.
  return MouseFinger + 1 + static_cast<int>(static_cast<std::uint64_t>(finger.fingerId) % MostFingers);
}

}  // namespace

DesktopHost::DesktopHost(HostOptions hostOptions)
    : options(std::move(hostOptions)), window(options.name, options.size), speaker(AudioMixer::Shared()) {
  Paths::Set(options.ResolvePaths());
  Device::SetInfo(Device::ReadFromSystem());
  Application::SetHeadless(false);
  Random::Shared() = Random{std::random_device{}()};
  ReadScreen();
  // Restarts the measurement, so that the work above is not counted into the first frame.
  ReadClocks();
}

void DesktopHost::Run() {
  SDL_Event event;
  while (!quitting) {
    if (!loop.IsPaused()) {
      // Blocks until something happens, so a paused application does not spin. The event that ends
      // the pause arrives here or in the loop below.
      RunFrame();
    } else if (SDL_WaitEvent(&event)) {
      Dispatch(event);
    }
    while (SDL_PollEvent(&event)) Dispatch(event);
  }
  // Called for the wall clock, so that it is current while the loop quits; the elapsed time is
  // dropped.
  ReadClocks();
  loop.Quit();
}

void DesktopHost::RunFrame() {
  const double elapsed = ReadClocks();
  const Clock::time_point start = lastReading;
  wheelPinch.Update(loop.Touches(), static_cast<Seconds>(elapsed));

  Milliseconds mainThread{};
  loop.RunFrame(elapsed, [&] {
    loop.Draw(nullptr);
    // Taken before Present, which may wait for the display.
    mainThread = Clock::now() - start;
    window.Present();
    if (Time::Frame() == 1) Log::Info("The first frame is on screen");
  });

  // Not every display holds Present back, and the game may want fewer frames than the display shows. Frames are
  // due on a steady beat, so that oversleeping one does not delay all that follow.
  if (const int rate = Application::TargetFrameRate(); rate > 0) {
    // At 60 frames a second the beat is about 16.7 ms. If the last frame was due at 100 ms, one
    // done at 110 sleeps until 116.7. One done at 130 moves the beat to 130, so that no burst of
    // short frames follows to catch up.
    nextFrameDue = std::max(nextFrameDue + Clock::duration{chrono::seconds{1}} / rate, Clock::now());
    std::this_thread::sleep_until(nextFrameDue);
  }
  // Recorded after the sleep, so the total includes the wait.
  Application::RecordFrameTiming({Time::UnscaledNow(), Milliseconds{Clock::now() - start}.count(), mainThread.count()});
}

void DesktopHost::Dispatch(const SDL_Event& event) {
  TouchQueue& touches = loop.Touches();
  switch (event.type) {
    case SDL_QUIT:
      quitting = true;
      return;
    case SDL_WINDOWEVENT:
      return DispatchWindowEvent(event.window.event);
    case SDL_FINGERDOWN:
      return touches.Down(FingerId(event.tfinger), ToScreenPoint({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERMOTION:
      return touches.Move(FingerId(event.tfinger), ToScreenPoint({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERUP:
      return touches.Up(FingerId(event.tfinger));
    case SDL_MOUSEMOTION:
      mouse = MouseToScreenPoint(event.motion.x, event.motion.y);
      // The point is set only while the middle button is held, so a mere move does not look like a
      // press.
      if (Input::MiddleButtonPoint()) Input::SetMiddleButtonPoint(mouse);
      return touches.Move(MouseFinger, mouse);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      mouse = MouseToScreenPoint(event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_MIDDLE) {
        Input::SetMiddleButtonPoint(event.type == SDL_MOUSEBUTTONDOWN ? std::optional{mouse} : std::nullopt);
      }
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // Also read by TurnWheel, which ignores the wheel during a drag.
      mouseIsDown = event.type == SDL_MOUSEBUTTONDOWN;
      return mouseIsDown ? touches.Down(MouseFinger, mouse) : touches.Up(MouseFinger);
    case SDL_MOUSEWHEEL:
      return TurnWheel(event.wheel.preciseY);
    default:
      return;
  }
}

// Several kinds of event can end a pause. The time away is then skipped before the loop resumes,
// and as ReadClocks has used it up, the next frame does not get it as one long step.
void DesktopHost::DispatchWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return ReadScreen();
    case SDL_WINDOWEVENT_MINIMIZED:
      speaker.SetPaused(true);
      return loop.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // The game measures its time away as soon as it hears that it is back.
      if (loop.IsPaused()) Time::Skip(ReadClocks());
      speaker.SetPaused(false);
      loop.SetPaused(false);
      if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) loop.SetFocused(true);
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return loop.SetFocused(false);
    default:
      return;
  }
}

void DesktopHost::TurnWheel(float notches) {
  if (mouseIsDown || notches == 0) return;
  // A pinch under way keeps taking the notches, without offering them to the event system first.
  if (wheelPinch.IsActive() || !EventSystem::Get().SendWheel(mouse, notches)) {
    wheelPinch.Turn(loop.Touches(), mouse, notches);
  }
}

Vec2 DesktopHost::ToScreenPoint(Vec2 windowShare) const {
  // Window shares count from the top and screen points from the bottom: on an 800x600 screen,
  // (0.25, 0.25) becomes (200, 450).
  return Vec2{windowShare.x, 1.0f - windowShare.y} * Screen::Size();
}

Vec2 DesktopHost::MouseToScreenPoint(int x, int y) const {
  // Half a unit is added to aim at the middle of the mouse's position. In a window 100 wide, x = 0
  // is a share of 0.005, which gives 1 on a screen 200 pixels wide.
  return ToScreenPoint((Vec2{x, y} + 0.5f) / Vec2{window.WindowSize()});
}

void DesktopHost::ReadScreen() {
  // At least one pixel each way, so that the screen size can be divided by even when the window
  // reports none.
  const Vec2Int size = glm::max(window.PixelSize(), Vec2Int{1});
  const int refreshRate = window.RefreshRate() > 0 ? window.RefreshRate() : AssumedRefreshRate;
  Screen::SetMetrics({.size = size, .dpi = options.DpiFor(size), .refreshRate = static_cast<float>(refreshRate)});
}

double DesktopHost::ReadClocks() {
  const auto wallTime = chrono::system_clock::now();
  const std::time_t seconds = chrono::system_clock::to_time_t(wallTime);
  std::tm local{};
  localtime_r(&seconds, &local);
  WallClock::Set(chrono::floor<chrono::milliseconds>(wallTime.time_since_epoch()).count(),
                 static_cast<int>(local.tm_gmtoff));

  // Frame times come from the steady clock, so a change of the system's time does not make a frame
  // longer or negative.
  const Clock::time_point previous = std::exchange(lastReading, Clock::now());
  return chrono::duration<double>{lastReading - previous}.count();
}

}  // namespace engine
