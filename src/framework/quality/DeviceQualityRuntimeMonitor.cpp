/*
 * Measures the frame rate in windows and, after enough low ones in a row, lines up a downgrade
 * that waits for the fingers to lift. Update takes each frame past the checks for sampling, focus,
 * ads and warm-up, then hands it to Sample or, once a downgrade is pending, to DowngradeWhenIdle.
 * Sampling starts off, so Begin has to come first. A pause, a change of focus or an ad throws the
 * measurements away and starts a new warm-up.
 */
#include "framework/quality/DeviceQualityRuntimeMonitor.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Application.h"
#include "framework/quality/DeviceQualityManager.h"

namespace tesselko {
namespace {

constexpr Seconds SampleWindowSeconds = 3;
constexpr float RequiredTargetRatio = 0.88f;
constexpr int FailedWindowsBeforeDowngrade = 3;
constexpr Seconds WarmupSeconds = 3;
constexpr Seconds IdleBeforeDowngradeSeconds = 0.5f;

}  // namespace

void DeviceQualityRuntimeMonitor::Begin() {
  sampling = DeviceQualityManager::CanRuntimeDowngrade;
  wasAdBusy = false;
  ResetMeasurements(WarmupSeconds);
}

void DeviceQualityRuntimeMonitor::StopMonitoring() {
  sampling = false;
  wasAdBusy = false;
  ResetMeasurements(0);
}

void DeviceQualityRuntimeMonitor::Suppress(Seconds duration) {
  // Failed windows and a pending downgrade are dropped too, so slowness has to show itself anew. A
  // negative duration counts as no warm-up.
  if (sampling) ResetMeasurements(std::max(duration, 0.0f));
}

int DeviceQualityRuntimeMonitor::CalculateEffectiveTarget(int targetFrameRate, int refreshRate) {
  if (targetFrameRate <= 0 || refreshRate <= 0) return 0;
  // Rounded up, because a frame stays up for whole refreshes: at 144 Hz a target of 60 takes (144
  // + 59) / 60 = 3 of them, which gives 48.
  const int refreshesPerFrame = (refreshRate + targetFrameRate - 1) / targetFrameRate;
  return std::max(1, RoundToInt(static_cast<float>(refreshRate) / refreshesPerFrame));
}

int DeviceQualityRuntimeMonitor::GetEffectiveTargetFps() {
  return CalculateEffectiveTarget(Application::TargetFrameRate(), RoundToInt(Screen::Metrics().refreshRate));
}

void DeviceQualityRuntimeMonitor::OnApplicationPause(bool paused) {
  if (paused) Suppress(WarmupSeconds);
}

void DeviceQualityRuntimeMonitor::OnApplicationFocus(bool focused) {
  hasFocus = focused;
  Suppress(WarmupSeconds);
}

void DeviceQualityRuntimeMonitor::Update() {
  const Seconds deltaTime = Time::UnscaledDelta();
  if (!sampling || !hasFocus || deltaTime <= 0) return;
  const bool isAdBusy = isFullscreenAdBusy();
  // Both the start and the end of an ad restart the warm-up.
  if (std::exchange(wasAdBusy, isAdBusy) != isAdBusy) ResetMeasurements(WarmupSeconds);
  if (isAdBusy || Time::UnscaledNow() < warmupUntil) return;
  pendingDowngrade ? DowngradeWhenIdle(deltaTime) : Sample(deltaTime);
}

void DeviceQualityRuntimeMonitor::Sample(Seconds deltaTime) {
  sampleElapsed += deltaTime;
  ++sampleFrames;
  if (sampleElapsed < SampleWindowSeconds) return;
  const float measured = sampleFrames / sampleElapsed;
  const int target = GetEffectiveTargetFps();
  ResetWindow();
  // For a target of 48 a window passes from 42.24 up. An unknown target is 0, which any rate
  // meets, so it never counts as a failure.
  if (measured >= target * RequiredTargetRatio) {
    failedWindowCount = 0;
    return;
  }
  ++failedWindowCount;
  Log::Warning("[DeviceQuality] Runtime FPS {:.1f}/{}, low window {}/{}.", measured, target, failedWindowCount,
               FailedWindowsBeforeDowngrade);
  if (failedWindowCount >= FailedWindowsBeforeDowngrade) pendingDowngrade = Downgrade{measured, target};
}

void DeviceQualityRuntimeMonitor::DowngradeWhenIdle(Seconds deltaTime) {
  Downgrade& pending = *pendingDowngrade;
  // A touch sets the wait back to 0: the idle time must be unbroken.
  pending.idleElapsed = Input::Touches().empty() ? pending.idleElapsed + deltaTime : 0;
  if (pending.idleElapsed < IdleBeforeDowngradeSeconds) return;
  // Both branches reset the optional that `pending` refers to, so it must not be read after them.
  if (DeviceQualityManager::TryRuntimeDowngrade(pending.measuredFps, pending.targetFps)) {
    ResetMeasurements(WarmupSeconds);
  } else {
    StopMonitoring();
  }
}

void DeviceQualityRuntimeMonitor::ResetMeasurements(Seconds warmup) {
  pendingDowngrade.reset();
  failedWindowCount = 0;
  warmupUntil = Time::UnscaledNow() + warmup;
  ResetWindow();
}

void DeviceQualityRuntimeMonitor::ResetWindow() {
  sampleElapsed = 0;
  sampleFrames = 0;
}

}  // namespace tesselko
