#pragma once

#include <string_view>

namespace tesselko {

// The numbers are stored in the preferences.
enum class DeviceQualityTier { Low = 0, Medium = 1, High = 2 };

constexpr std::string_view GetQualityName(DeviceQualityTier tier) {
  return tier == DeviceQualityTier::Low ? "Low" : tier == DeviceQualityTier::High ? "High" : "Medium";
}

}  // namespace tesselko
