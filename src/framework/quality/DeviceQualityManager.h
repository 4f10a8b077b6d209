#pragma once

#include <string>
#include <string_view>

#include "framework/quality/DeviceQualityTier.h"

// Picks a quality tier for the device, once a launch, and with it the engine's quality level and frame rate.
namespace tesselko::DeviceQualityManager {

// Medium until a tier has been applied.
DeviceQualityTier CurrentTier();
// 0 after an override.
int CurrentScore();
// One line on the tier applied last, and why.
const std::string& LastReport();

// Before the first scene loads.
void InitializeOnStartup();
void ApplySavedOverrideOrDetect();
void ApplyTier(DeviceQualityTier tier, std::string_view reason);

// The override is remembered between launches.
void SetManualOverride(DeviceQualityTier tier);
void ClearManualOverrideAndRedetect();

// The engine's quality level of that name, in any letter case; -1 when there is none.
int FindQualityIndex(std::string_view name);

// Aims for 120 frames a second on High and 60 otherwise, as far as the display goes. Gives a text for the report.
std::string ApplyFrameRateForPlatform(DeviceQualityTier tier);
// The best that the display offers and the player allows, in hertz.
int GetPreferredDisplayRefreshRate();
void RequestDisplayRefreshRate(int refreshRate);

// Lowering the tier while playing is switched off: the game makes no DeviceQualityRuntimeMonitor, and these change
// neither the tier nor the frame rate.
constexpr bool CanRuntimeDowngrade = false;
void StartRuntimeMonitoring();
void StopRuntimeMonitoring();
void SuppressRuntimeSampling(float seconds);
bool TryRuntimeDowngrade(float measuredFps, int effectiveTargetFps);

}  // namespace tesselko::DeviceQualityManager
