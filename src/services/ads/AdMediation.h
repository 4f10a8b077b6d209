#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Tesselko.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace tesselko {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
constexpr std::size_t AdFormatCount = 4;

// One paid showing of an ad.
struct AdImpression {
  double revenueUsd = 0;
  std::string networkName;
  std::string adUnit;
  std::string format;
  std::string networkPlacement;
  std::string placement;
  std::string creativeId;
};

// What happens to the ads of one format. Each signal names the ad unit.
struct AdEvents {
  Signal<const std::string&> onLoaded;
  Signal<const std::string&> onLoadFailed;
  Signal<const std::string&> onDisplayed;
  Signal<const std::string&> onDisplayFailed;
  Signal<const std::string&> onClicked;
  Signal<const std::string&> onHidden;
  Signal<const std::string&> onRewardReceived;
  Signal<const AdImpression&> onRevenuePaid;
};

struct MediatedNetwork {
  std::string name;
  bool initializing = false;
};

// In density-independent pixels.
constexpr Vec2 BannerSizeDp(bool tablet) {
  return tablet ? Vec2{728, 90} : Vec2{320, 50};
}

struct BannerOptions {
  // From the top left of the screen.
  Vec2 topLeftDp;
  bool adaptive = false;
  Color background = Color::Clear();
};

// Loads, shows and reports ads from several networks. Its signals come on the main thread and never within the call
// that caused them. Any call may throw a std::exception.
class AdMediation {
public:
  virtual ~AdMediation() = default;

  virtual void SetHasUserConsent(bool consented) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;

  // Ends in onInitialized. Single networks may take longer.
  virtual void Initialize(const std::string& key) = 0;
  // Nothing when the list cannot be had.
  virtual std::optional<std::vector<MediatedNetwork>> Networks() = 0;

  // Pixels for each density-independent pixel.
  virtual float ScreenDensity() const = 0;
  virtual bool IsTablet() const = 0;

  // The banner starts hidden and loads by itself, again and again while it refreshes.
  virtual void CreateBanner(const std::string& unit, const BannerOptions& options) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;
  virtual void SetBannerAutoRefresh(const std::string& unit, bool refreshing) = 0;

  // The full-screen formats. A loaded ad is good for one showing.
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;

  AdEvents& Events(AdFormat format) { return events.at(static_cast<std::size_t>(format)); }

  // With whether it succeeded.
  Signal<bool> onInitialized;

private:
  std::array<AdEvents, AdFormatCount> events;
};

}  // namespace tesselko
