/*
 * Covers the choice of a quality tier and the frame rate that comes of it. Tier detection and the
 * effective target are pure calculations and run without a host. The manager tests run in one,
 * because the manager reads preferences and talks to the Android bridge, which a fake phone
 * replaces. Setting an override applies the tier at once, and the tests read the result from the
 * target frame rate, the phone's last request and the report.
 */
#include "engine/io/Preferences.h"
#include "engine/platform/Application.h"
#include "framework/quality/DeviceQualityManager.h"
#include "framework/quality/DeviceQualityRuntimeMonitor.h"
#include "framework/quality/TierDetection.h"
#include "services/android/AbsentAndroidBridge.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using enum DeviceQualityTier;

// Holds processor, shader and texture limits fixed, so a difference in score or tier comes from
// the GPU name or the memory alone.
DetectedTier Detect(std::string gpu, int memory = 8192) {
  return DetectTier({.memoryMegabytes = memory, .processorCount = 8, .processorMegahertz = 2800},
                    {.name = std::move(gpu),
                     .apiVersion = "3.2",
                     .maxTextureSize = 16384,
                     .shaderLevel = 50,
                     .supportsCompute = true});
}

TEST(TierDetection, ScoresThenCaps) {
  // Score and tier are checked apart because a weak GPU lowers the tier after scoring: 11 points
  // mean High, yet the Adreno 610 is held to Medium and the PowerVR to Low. Memory has a sharp
  // edge: at 2999 MB the Mali-G78 gets 5 points and Low, at 3000 MB 10 points and High.
  const std::tuple<const char*, int, int, DeviceQualityTier> cases[] = {
      {"Adreno (TM) 740", 8192, 15, High}, {"Adreno (TM) 610", 8192, 11, Medium},
      {"Adreno (TM) 540", 8192, 9, Low},   {"Adreno X1-85", 8192, 7, Medium},
      {"Mali-G78 MP14", 2999, 5, Low},     {"Mali-G78 MP14", 3000, 10, High},
      {"Mali-G57", 8192, 11, Medium},      {"Mali-G52", 8192, 9, Low},
      {"PowerVR GE8320", 8192, 11, Low},   {"", 0, 7, Medium}};
  for (const auto& [gpu, memory, score, tier] : cases) {
    const DetectedTier detected = Detect(gpu, memory);
    EXPECT_EQ(detected.score, score) << gpu;
    EXPECT_EQ(detected.tier, tier) << gpu;
  }
  EXPECT_EQ(Detect("Adreno 610").report,
            "auto score=11, RAM=8192MB, VRAM=0MB, CPU=8x@2800MHz, GPU=Adreno 610, shader=50, maxTexture=16384, "
            "GPU cap=High->Medium");
}

TEST(RuntimeMonitor, ExpectsOnlyWhatTheDisplayCanShow) {
  // A frame lasts a whole number of refreshes. At 90 Hz a target of 60 would need 1.5, so it takes
  // two and 45 is expected; a 60 Hz display caps 120 at 60.
  EXPECT_EQ(DeviceQualityRuntimeMonitor::CalculateEffectiveTarget(60, 90), 45);
  EXPECT_EQ(DeviceQualityRuntimeMonitor::CalculateEffectiveTarget(120, 60), 60);
}

struct FastPhone : AbsentAndroidBridge {
  bool IsAvailable() const override { return true; }
  std::vector<float> SupportedRefreshRates() override { return {60, 143.9f}; }
  void RequestRefreshRate(int hertz) override { requested = hertz; }
  float SystemSetting(std::string_view, float fallback) override { return peak.value_or(fallback); }

  // While unset, the caller's fallback is returned, as on a phone without this setting.
  std::optional<float> peak;
  int requested = 0;
};

using DeviceQuality = HostTest;

TEST_F(DeviceQuality, FrameRateFollowsTheTierTheDisplayAndThePlayersLimit) {
  auto& phone = Provide<AndroidBridge>(std::make_unique<FastPhone>());
  DeviceQualityManager::SetManualOverride(Medium);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  // Medium makes do with 60 frames, so no refresh rate is asked for and the initial 0 stays.
  EXPECT_EQ(phone.requested, 0);
  DeviceQualityManager::SetManualOverride(High);
  EXPECT_EQ(phone.requested, 120);
  phone.peak = 90;
  // The same tier is set again because the new peak is read when a tier is applied. It cuts the
  // 120 of the earlier request to 90.
  DeviceQualityManager::SetManualOverride(High);
  EXPECT_EQ(DeviceQualityManager::LastReport(), "tier=High, quality=High, frameRate=90@current60Hz, manual override");
}

TEST_F(DeviceQuality, OnlyAValidOverrideIsObeyedAtLaunch) {
  DeviceQualityManager::SetManualOverride(Low);
  // The override must already be stored when it is set, since a killed app gets no later chance to
  // save it.
  Relaunch(Exit::Kill);
  DeviceQualityManager::InitializeOnStartup();
  EXPECT_EQ(DeviceQualityManager::CurrentTier(), Low);
  // 5 is no tier, so the stored value is passed over and the report shows automatic detection.
  Preferences::SetInt("DeviceQuality.Override", 5);
  DeviceQualityManager::InitializeOnStartup();
  EXPECT_NE(DeviceQualityManager::LastReport().find("auto score="), std::string::npos);
}

}  // namespace
}  // namespace tesselko
