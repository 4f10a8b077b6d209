#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace tesselko {

// What the game asks of the Android runtime. Any call may throw a std::exception, as the runtime's own do.
class AndroidBridge {
public:
  virtual ~AndroidBridge() = default;

  // False on every other platform.
  virtual bool IsAvailable() const = 0;
  virtual int ApiLevel() = 0;

  // In hertz, one for each mode of the default display.
  virtual std::vector<float> SupportedRefreshRates() = 0;
  virtual void RequestRefreshRate(int hertz) = 0;
  virtual float SystemSetting(std::string_view name, float fallback) = 0;

  virtual bool HasVibrator() = 0;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  // From API level 26. The amplitude is 1..255.
  virtual void VibrateOneShot(std::int64_t milliseconds, int amplitude) = 0;

  virtual bool HasPermission(std::string_view permission) = 0;
  // Returns without waiting for the player's answer.
  virtual void RequestPermission(std::string_view permission) = 0;

  // A static method with the signature "()J", ready to be called for as long as the result is kept. Throws when the
  // class or the method is missing.
  virtual std::function<std::int64_t()> FindStaticLongMethod(std::string_view className, std::string_view method) = 0;
};

}  // namespace tesselko
