#pragma once

#include "ads/FullScreenAd.h"

namespace tesselko {

class AppOpenAd final : public FullScreenAd {
public:
  AppOpenAd() : FullScreenAd({AdFormat::AppOpen, "App-open", "appopen_ad"}) {}

  // False, with nothing reported, when no ad is ready.
  bool Show(AdTiming reason);

private:
  void OnDisplayed() override;
  void OnHidden() override { Report("close"); }
};

}  // namespace tesselko
