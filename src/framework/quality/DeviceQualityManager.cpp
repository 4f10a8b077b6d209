/*
 * Picks a quality tier, from a saved override or else by detection, and applies it as the engine's
 * quality level together with a frame rate. Startup, setting an override and clearing one all lead
 * to ApplyTier, which keeps the tier and a report in the global state that the getters read. The
 * frame rate is limited by both the tier and the display, then asked of the display and set as the
 * engine's target.
 */
#include "framework/quality/DeviceQualityManager.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Application.h"
#include "framework/quality/DeviceQualityRuntimeMonitor.h"
#include "framework/quality/TierDetection.h"
#include "services/android/AndroidBridge.h"

namespace tesselko::DeviceQualityManager {
namespace {

constexpr std::string_view OverrideKey = "DeviceQuality.Override";
// Stands for no saved choice. It must stay outside the range from Low to High, or detection would
// never run.
constexpr int AutoOverride = -1;
constexpr int HighFrameRate = 120;
constexpr int StandardFrameRate = 60;
constexpr float SameRateToleranceHertz = 0.5f;

struct State {
  DeviceQualityTier tier = DeviceQualityTier::Medium;
  int score = 0;
  std::string report;
};

// Null both without a bridge and with one that is not available, so callers need only one check.
AndroidBridge* Android() {
  AndroidBridge* bridge = TryLocate<AndroidBridge>();
  return bridge && bridge->IsAvailable() ? bridge : nullptr;
}

void ApplyOverride(DeviceQualityTier tier) {
  // An override is not measured, so the score of an earlier detection must not linger.
  Global<State>().score = 0;
  ApplyTier(tier, "manual override");
}

}  // namespace

DeviceQualityTier CurrentTier() {
  return Global<State>().tier;
}

int CurrentScore() {
  return Global<State>().score;
}

const std::string& LastReport() {
  return Global<State>().report;
}

void InitializeOnStartup() {
  ApplySavedOverrideOrDetect();
}

void ApplySavedOverrideOrDetect() {
  const auto saved = static_cast<DeviceQualityTier>(Preferences::GetInt(OverrideKey, AutoOverride));
  if (saved >= DeviceQualityTier::Low && saved <= DeviceQualityTier::High) {
    ApplyOverride(saved);
    return;
  }
  const DetectedTier detected = DetectTier(Device::Info(), Graphics::Device());
  Global<State>().score = detected.score;
  ApplyTier(detected.tier, detected.report);
}

void ApplyTier(DeviceQualityTier tier, std::string_view reason) {
  const std::string_view name = GetQualityName(tier);
  const int index = FindQualityIndex(name);
  // Checked before anything is changed here, so an unknown level leaves the tier, the report and
  // the frame rate as they were.
  if (index < 0) {
    Log::Error("[DeviceQuality] Quality level '{}' is unavailable on this platform.", name);
    return;
  }
  State& state = Global<State>();
  state.tier = tier;
  if (Application::QualityLevel() != index) Application::SetQualityLevel(index);
  // The call inside this line sets the frame rate as well as describing it. Without it, the tier
  // would change only the quality level.
  state.report = fmt::format("tier={}, quality={}, frameRate={}, {}", name, Application::QualityNames()[index],
                             ApplyFrameRateForPlatform(tier), reason);
  Log::Info("[DeviceQuality] {}; model={}", state.report, Device::Info().model);
}

void SetManualOverride(DeviceQualityTier tier) {
  StopRuntimeMonitoring();
  // Saved before it is applied, so the choice is kept even if ApplyTier finds no level for it.
  Preferences::SetInt(OverrideKey, static_cast<int>(tier));
  Preferences::Flush();
  ApplyOverride(tier);
}

void ClearManualOverrideAndRedetect() {
  Preferences::DeleteKey(OverrideKey);
  Preferences::Flush();
  ApplySavedOverrideOrDetect();
}

int FindQualityIndex(std::string_view name) {
  const auto names = Application::QualityNames();
  for (int index = 0; index < std::ssize(names); ++index) {
    if (EqualsIgnoringCase(names[index], name)) return index;
  }
  return -1;
}

std::string ApplyFrameRateForPlatform(DeviceQualityTier tier) {
  // Read before the request below, so the report tells the rate from before the change.
  const double currentRate = Screen::Metrics().refreshRate;
  const int cap = tier == DeviceQualityTier::High ? HighFrameRate : StandardFrameRate;
  const int preferred = GetPreferredDisplayRefreshRate();
  // A display that reaches 90 Hz gives min(120, 90) = 90 on High and min(60, 90) = 60 on the other
  // tiers. If no rate is known, the cap alone decides.
  const int target = preferred > 0 ? std::min(cap, preferred) : cap;
  RequestDisplayRefreshRate(target);
  Application::SetTargetFrameRate(target);
  // The current rate is rounded to two decimals, so 59.9401 is reported as 59.94.
  return fmt::format("{}@current{:g}Hz", Application::TargetFrameRate(), std::round(currentRate * 100) / 100);
}

int GetPreferredDisplayRefreshRate() {
  int best = RoundToInt(Screen::Metrics().refreshRate);
  AndroidBridge* android = Android();
  if (!android) return best;
  try {
    // Begins at the current rate and only rises: at 60 Hz with modes of 60, 90 and 120, the result
    // is 120.
    for (const float rate : android->SupportedRefreshRates()) best = std::max(best, RoundToInt(rate));
    // The system's peak setting can only lower the result: 120 with a peak of 90 becomes 90. Zero
    // or less is ignored.
    const float allowed = android->SystemSetting("peak_refresh_rate", static_cast<float>(best));
    if (allowed > 0 && allowed < best) best = RoundToInt(allowed);
  } catch (const std::exception& error) {
    Log::Warning("[DeviceQuality] Cannot read Android refresh modes: {}", error.what());
  }
  // If the bridge throws, this is the highest rate found until then, and at least the current one.
  return best;
}

// A window on a desktop has no say in the display's mode.
void RequestDisplayRefreshRate(int refreshRate) {
  // Less than half a hertz apart counts as the same rate, so a display at 59.94 Hz gets no request
  // for 60.
  if (refreshRate <= 0 || std::abs(refreshRate - Screen::Metrics().refreshRate) < SameRateToleranceHertz) return;
  if (AndroidBridge* android = Android()) android->RequestRefreshRate(refreshRate);
}

void StartRuntimeMonitoring() {
  StopRuntimeMonitoring();
}

void StopRuntimeMonitoring() {
  if (auto* monitor = DeviceQualityRuntimeMonitor::Instance()) monitor->StopMonitoring();
}

void SuppressRuntimeSampling(float seconds) {
  if (auto* monitor = DeviceQualityRuntimeMonitor::Instance()) monitor->Suppress(seconds);
}

bool TryRuntimeDowngrade(float /*measuredFps*/, int /*effectiveTargetFps*/) {
  return CanRuntimeDowngrade;
}

}  // namespace tesselko::DeviceQualityManager
