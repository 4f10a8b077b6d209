#pragma once

#include <string>
#include <string_view>

#include "Tesselko.h"
#include "engine/gfx/Graphics.h"
#include "engine/platform/Device.h"
#include "framework/quality/DeviceQualityTier.h"

namespace tesselko {

// The rules that rate a device. A fact of 0 or below was not reported and counts for nothing.

struct DetectedTier {
  DeviceQualityTier tier = DeviceQualityTier::Medium;
  int score = 0;
  std::string report;
};

DetectedTier DetectTier(const DeviceInfo& device, const Graphics::DeviceFacts& graphics);

int GetGpuModelScore(std::string_view gpuName);
// Only ever lowers the tier.
DeviceQualityTier ApplyKnownGpuLimit(DeviceQualityTier tier, std::string_view gpuName);
// The first run of digits after `token`; 0 when there is none.
int ExtractNumberAfter(std::string_view value, std::string_view token);

}  // namespace tesselko
