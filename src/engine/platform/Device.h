#pragma once

#include <string>

namespace engine {

// The machine the game runs on. What cannot be read is 0 or empty. The graphics device is in Graphics::Device().
struct DeviceInfo {
  std::string model;
  int memoryMegabytes = 0;
  int processorCount = 0;
  int processorMegahertz = 0;
  // The player's language as a tag such as "en-US", "pt-BR" or "zh-TW".
  std::string language = "en";
};

namespace Device {

const DeviceInfo& Info();

// For the host.
DeviceInfo ReadFromSystem();
void SetInfo(DeviceInfo info);

}  // namespace Device
}  // namespace engine
