#pragma once

#include <string>
#include <vector>

#include "engine/core/TaskScope.h"
#include "services/ads/AdMediation.h"

namespace tesselko {

// The strip at the bottom of the game screen. While a piece is dragged it does not refresh and its reports are held
// back, so that nothing makes the drag stutter.
class BannerAd : public Trackable {
public:
  void SetUp(const std::string& adUnit, float bottomOffsetDp);

  // Before SetUp, the wish is remembered.
  void Show();
  void Hide();
  void SetPuzzleDragActive(bool active);

  bool HasEverLoaded() const { return firstBannerLoaded; }
  bool LastLoadFailed() const { return bannerLoadFailed; }

private:
  void OnLoaded(const std::string& adUnit);
  void OnLoadFailed(const std::string& adUnit);
  void OnRevenuePaid(const AdImpression& impression);
  Routine ResumeRefresh();
  void FlushDeferredBannerCallbacks();

  std::string unit;
  bool bannerCreated = false;
  bool bannerShowRequested = false;
  bool isBannerShowing = false;
  // One loaded while hidden; it counts as shown at the next Show.
  bool isBannerPerLoaded = false;
  bool firstBannerLoaded = false;
  bool bannerLoadFailed = false;

  bool isPuzzleDragActive = false;
  int deferredBannerLoadedReportCount = 0;
  std::vector<AdImpression> deferredBannerRevenueEvents;
  TaskScope pendingResume;
};

}  // namespace tesselko
