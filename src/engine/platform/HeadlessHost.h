#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Rect.h"
#include "engine/gfx/Bitmap.h"
#include "engine/platform/Device.h"
#include "engine/platform/HostOptions.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/sdl/GlWindow.h"

namespace engine {

// Everything a headless run would otherwise take from the machine, so that it runs the same everywhere.
struct HeadlessOptions : HostOptions {
  std::uint64_t seed = 1;
  // 2025-06-18 12:00 UTC.
  std::int64_t unixSeconds = 1'750'248'000;
  int utcOffset = 0;
  Insets unsafeInsets;
  DeviceInfo device{.model = "Headless", .memoryMegabytes = 8192, .processorCount = 8, .processorMegahertz = 2400};
  // How long, in real time, the clock stands still for one download or job before it goes on without it.
  std::chrono::milliseconds patience{20'000};
};

// Runs an application without a window, on a clock that moves only when told to. It draws only when asked for a
// picture. Destroying it without Quit is a kill: the game gets no chance to save.
class HeadlessHost {
public:
  static constexpr double FrameTime = 1.0 / 60.0;

  // Once made, the engine is ready for the game to set itself up.
  explicit HeadlessHost(HeadlessOptions options);

  // Points are screen pixels from the bottom left. Events take effect in the next frame.
  TouchQueue& Touches() { return loop.Touches(); }

  // Lets background work finish, then runs one frame. While paused, only the clocks move.
  void RunFrame();
  void RunFor(double seconds);
  // Moves the wall clock alone, as a player in the device's settings would.
  void MoveWallClock(double seconds);
  void SetPatience(std::chrono::milliseconds patience) { options.patience = patience; }
  void Resize(Vec2Int size);

  void Pause() { loop.SetPaused(true); }
  void Resume() { loop.SetPaused(false); }
  void SetFocused(bool focused) { loop.SetFocused(focused); }
  void Quit() { loop.Quit(); }

  // Draws the scene as it stands. The device may still be at work on return.
  const TexturePtr& Draw();
  Bitmap Screenshot() { return Draw()->ReadPixels(); }

private:
  HeadlessOptions options;
  GlWindow window;
  MainLoop loop;
  TexturePtr frame;
  double wallSecondsSinceLaunch = 0;
};

}  // namespace engine
