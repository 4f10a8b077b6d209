/*
 * Steps a MainLoop in fixed frames and sets the wall clock from the options plus the time moved so
 * far. The constructor installs paths, device, seed and screen from the options. Resize drops the
 * picture, and the next Draw makes one of the new size.
 */
#include "engine/platform/HeadlessHost.h"

#include "engine/core/Mailbox.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace engine {

HeadlessHost::HeadlessHost(HeadlessOptions headlessOptions) : options(std::move(headlessOptions)) {
  Paths::Set(options.ResolvePaths());
  Device::SetInfo(options.device);
  Random::Shared() = Random{options.seed};
  Resize(options.size.value_or(ScreenMetrics{}.size));
  MoveWallClock(0);
}

void HeadlessHost::RunFrame() {
  Mailbox::AwaitWork(options.patience);
  MoveWallClock(FrameTime);
  if (loop.IsPaused()) {
    Time::Skip(FrameTime);
  } else {
    loop.RunFrame(FrameTime);
  }
}

void HeadlessHost::RunFor(double seconds) {
  for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames) RunFrame();
}

void HeadlessHost::MoveWallClock(double seconds) {
  wallSecondsSinceLaunch += seconds;
  // Rounding the running total keeps errors from piling up: 60 frames make 1000 ms, where rounding
  // 16.67 to 17 each time would make 1020.
  WallClock::Set(options.unixSeconds * 1000 + std::llround(wallSecondsSinceLaunch * 1000), options.utcOffset);
}

void HeadlessHost::Resize(Vec2Int size) {
  Screen::SetMetrics({.size = size, .unsafeInsets = options.unsafeInsets, .dpi = options.DpiFor(size)});
  frame.reset();
}

const TexturePtr& HeadlessHost::Draw() {
  if (!frame) frame = Texture::Create(Screen::Metrics().size);
  loop.Draw(frame);
  return frame;
}

}  // namespace engine
