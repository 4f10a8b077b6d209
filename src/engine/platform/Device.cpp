/*
 * Gathers facts about the machine from Linux system files, sysconf and the locale variables, and
 * keeps one shared record of them. ReadFromSystem just returns what it finds; Info shows it once
 * it has been passed to SetInfo.
 */
#include "engine/platform/Device.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/core/Global.h"
#include "engine/core/Strings.h"

namespace engine::Device {
namespace {

std::string FirstLineOf(const char* path) {
  std::string line;
  std::getline(std::ifstream{path}, line);
  // Device tree strings end in a NUL, which getline keeps; going through c_str() cuts the text
  // there. An unreadable file leaves the line empty.
  return std::string{Trim(line.c_str())};
}

// "pt_BR.UTF-8" gives "pt-BR".
std::string LanguageFromLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale{value};
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? "en" : ReplaceAll(name, "_", "-");
  }
  return "en";
}

}  // namespace

const DeviceInfo& Info() {
  return Global<DeviceInfo>();
}

void SetInfo(DeviceInfo info) {
  Global<DeviceInfo>() = std::move(info);
}

DeviceInfo ReadFromSystem() {
  const std::string productName = FirstLineOf("/sys/class/dmi/id/product_name");
  // sysconf gives -1 on failure, which becomes 0 here. 2097152 pages of 4096 bytes shift down to
  // 8192 megabytes.
  const long long memoryBytes = std::max(sysconf(_SC_PHYS_PAGES), 0L) * sysconf(_SC_PAGESIZE);
  const auto kilohertz = ParseNumber<int>(FirstLineOf("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
  return {.model = productName.empty() ? FirstLineOf("/proc/device-tree/model") : productName,
          .memoryMegabytes = static_cast<int>(memoryBytes >> 20),
          .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
          .processorMegahertz = kilohertz.value_or(0) / 1000,
          .language = LanguageFromLocale()};
}

}  // namespace engine::Device
