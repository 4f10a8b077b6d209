#pragma once

#include <functional>
#include <optional>

#include "Tesselko.h"
#include "engine/scene/SceneSingleton.h"

namespace tesselko {

// Watches the frame rate and, after several slow stretches in a row, asks for a lower tier at a moment when no finger
// is down. It samples only if DeviceQualityManager::CanRuntimeDowngrade.
class DeviceQualityRuntimeMonitor : public Component, public SceneSingleton<DeviceQualityRuntimeMonitor> {
public:
  // Frames behind a full-screen ad say nothing of the game.
  explicit DeviceQualityRuntimeMonitor(std::function<bool()> isFullscreenAdBusy)
      : isFullscreenAdBusy(std::move(isFullscreenAdBusy)) {}

  void Begin();
  void StopMonitoring();
  // Forgets what it has measured and looks away for a while.
  void Suppress(Seconds duration);

  // The rate that a display which shows whole refreshes can really deliver: 45 for a target of 60 at 90 Hz.
  static int CalculateEffectiveTarget(int targetFrameRate, int refreshRate);
  static int GetEffectiveTargetFps();

protected:
  void Awake() override { ClaimInstance(); }
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

private:
  struct Downgrade {
    float measuredFps = 0;
    int targetFps = 0;
    Seconds idleElapsed = 0;
  };

  void ResetMeasurements(Seconds warmup);
  void ResetWindow();
  void Sample(Seconds deltaTime);
  void DowngradeWhenIdle(Seconds deltaTime);

  std::function<bool()> isFullscreenAdBusy;
  bool sampling = false;
  bool hasFocus = true;
  bool wasAdBusy = false;
  double warmupUntil = 0;
  Seconds sampleElapsed = 0;
  int sampleFrames = 0;
  int failedWindowCount = 0;
  std::optional<Downgrade> pendingDowngrade;
};

}  // namespace tesselko
