#pragma once

#include <chrono>
#include <optional>

#include "engine/platform/HostOptions.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/WheelPinch.h"
#include "engine/platform/sdl/GlWindow.h"
#include "engine/platform/sdl/Speaker.h"

union SDL_Event;

namespace engine {

// Runs an application in a window on the real clock. The mouse is one finger; the wheel scrolls a list and is a
// pinch elsewhere; minimising pauses; closing the window, SIGINT and SIGTERM quit.
class DesktopHost {
public:
  // Throws std::runtime_error when there can be no window. Once made, the engine is ready for the game to set
  // itself up.
  explicit DesktopHost(HostOptions options);

  // Returns when the application has quit.
  void Run();

private:
  using Clock = std::chrono::steady_clock;

  void RunFrame();
  void Dispatch(const SDL_Event& event);
  void DispatchWindowEvent(int kind);
  void TurnWheel(float notches);
  Vec2 ToScreenPoint(Vec2 windowShare) const;
  Vec2 MouseToScreenPoint(int x, int y) const;
  void ReadScreen();
  // Also reads the wall clock. Gives the seconds since the last call.
  double ReadClocks();

  HostOptions options;
  GlWindow window;
  MainLoop loop;
  // After the loop, whose end takes the mixer with it.
  Speaker speaker;
  WheelPinch wheelPinch;
  Clock::time_point lastReading = Clock::now();
  Clock::time_point nextFrameDue = lastReading;
  Vec2 mouse;
  bool mouseIsDown = false;
  bool quitting = false;
};

}  // namespace engine
