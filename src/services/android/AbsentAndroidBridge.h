#pragma once

#include <stdexcept>

#include "services/android/AndroidBridge.h"

namespace tesselko {

// The bridge where there is no Android behind it. A test derives from it to supply just the part it needs.
class AbsentAndroidBridge : public AndroidBridge {
public:
  bool IsAvailable() const override { return false; }
  int ApiLevel() override { return 0; }

  std::vector<float> SupportedRefreshRates() override { return {}; }
  void RequestRefreshRate(int) override {}
  float SystemSetting(std::string_view, float fallback) override { return fallback; }

  bool HasVibrator() override { return false; }
  void Vibrate(std::int64_t) override {}
  void VibrateOneShot(std::int64_t, int) override {}

  bool HasPermission(std::string_view) override { return false; }
  void RequestPermission(std::string_view) override {}

  std::function<std::int64_t()> FindStaticLongMethod(std::string_view, std::string_view) override {
    throw std::runtime_error("there is no Android runtime on this platform");
  }
};

}  // namespace tesselko
