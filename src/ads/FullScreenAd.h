#pragma once

#include <string>
#include <string_view>

#include "analytics/JigsawADLogData.h"
#include "engine/core/TaskScope.h"
#include "services/ads/AdMediation.h"

namespace tesselko {

// What the three full-screen formats share: each keeps one ad loaded, retries a failed load ever more slowly, and
// reports what happens to it as "<prefix>_preload", "_trigger", "_show" and "_click".
class FullScreenAd : public Trackable {
public:
  virtual ~FullScreenAd() = default;

  // Does nothing without consent or without a unit; the ad is then never ready.
  void SetUp(const std::string& adUnit);

  bool IsReady() const;
  // From the moment the ad is displayed until it is closed or fails.
  bool IsShowing() const { return showing; }

  Signal<> onClosed;

protected:
  struct Kind {
    AdFormat format;
    std::string_view logName;
    std::string_view eventPrefix;
  };

  explicit FullScreenAd(Kind kind) : kind(kind) {}

  // Notes and reports why an ad is wanted.
  void Trigger(AdTiming reason);
  void ShowLoaded() const;
  void Report(std::string_view step) const;
  const std::string& Timing() const { return timing; }
  const std::string& Unit() const { return unit; }

  virtual void OnSetUp(AdEvents& /*events*/) {}
  virtual void OnLoaded() {}
  virtual void OnDisplayed() = 0;
  virtual void OnDisplayFailed() {}
  virtual void OnHidden() {}
  // Whether a showing of that unit concerns this ad.
  virtual bool FollowsShowingsOf(const std::string& /*adUnit*/) const { return true; }

private:
  void ListenToLoads(AdEvents& events);
  void ListenToShowings(AdEvents& events);
  void EndShowing();
  void Load() const;
  Routine LoadAfter(Seconds delay) const;
  void ReportPreload(bool loaded) const;

  Kind kind;
  std::string unit;
  std::string timing;
  bool showing = false;
  int retryAttempt = 0;
  TaskScope pendingRetry;
};

}  // namespace tesselko
