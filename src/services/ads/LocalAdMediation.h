#pragma once

#include <set>
#include <utility>

#include "engine/core/TaskScope.h"
#include "engine/scene/Node.h"
#include "services/StandInAnswer.h"
#include "services/ads/AdMediation.h"

namespace tesselko {

// Shows placeholders and pays made-up revenue for them. It has one banner. A full-screen card blocks all input until
// its "Close" is pressed; a rewarded one pays on closing, if its countdown has run out by then.
class LocalAdMediation final : public AdMediation, public Trackable {
public:
  // Real time.
  static constexpr Seconds BannerRefreshInterval = 30;
  static constexpr int RewardCountdownSeconds = 3;

  void SetHasUserConsent(bool consented) override { hasUserConsent = consented; }
  void SetDoNotSell(bool value) override { doNotSell = value; }

  // Fails when the deployment's "standIns.ads" is off.
  void Initialize(const std::string& key) override;
  std::optional<std::vector<MediatedNetwork>> Networks() override;

  float ScreenDensity() const override;
  bool IsTablet() const override;

  void CreateBanner(const std::string& unit, const BannerOptions& options) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;
  void SetBannerAutoRefresh(const std::string& unit, bool refreshing) override;

  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit) override;

  StandInAnswer initializeAnswer = StandInAnswer::Succeed;
  // Failing gives no list, and stalling a network that never finishes starting.
  StandInAnswer networksAnswer = StandInAnswer::Succeed;
  StandInAnswer loadAnswer = StandInAnswer::Succeed;
  StandInAnswer showAnswer = StandInAnswer::Succeed;

  // As last told.
  std::optional<bool> hasUserConsent;
  std::optional<bool> doNotSell;

private:
  struct Banner {
    std::string unit;
    // Pixels from the top left, for a screen of `areaScreen`.
    Rect area;
    Vec2Int areaScreen;
    // Of the banner as it was made, and from the bottom of the screen to its lower edge. A window that changes shape
    // keeps it there, centred, and narrowed if the window is no longer wide enough.
    Vec2 sizeDp;
    float bottomGapDp = 0;
    bool wanted = false;
    bool refreshing = true;
    bool hasAd = false;
    bool isPaidFor = false;
    Handle<Node> view;
  };

  Task<bool> Fetch();
  Task<> RunBanner();
  void PresentBanner();
  void FitBannerToScreen();
  Task<> RunFullScreen(AdFormat format, std::string unit, bool wasLoaded);
  void Pay(AdFormat format, const std::string& unit);

  Banner banner;
  std::set<std::pair<AdFormat, std::string>> loaded;
  bool isFullScreenTaken = false;
  int impressionCount = 0;
  TaskScope tasks;
};

}  // namespace tesselko
