#pragma once

#include <functional>
#include <string>

#include "Tesselko.h"
#include "engine/ui/controls/Slider.h"

namespace tesselko {

// The start-up screen. While its bar fills it preloads what the home tab shows first, and it loads the main scene
// once that and the ad service are ready, or have had their time.
class SplashPanel final : public Component {
public:
  static constexpr std::string_view MainSceneName = "Tesselko";

  // Builds the screen on a canvas's node.
  static void Build(Node& node);

  // Its node has a canvas group.
  Handle<Slider> sliderProgress;
  // Real time, from when the bar begins to fill.
  Seconds maxStartupAdWaitSeconds = 5;

private:
  void Start() override { StartRoutine(PreLoad()); }
  void Update() override;

  Routine PreLoad();
  Routine PreContinueLoad();
  Routine FillBar(float to, Seconds duration);
  Routine GetCategoryPictureList(int categoryId, int page, std::string categoryName, int pageSize,
                                 std::function<void()> action);
  Routine GetCategoryList();
  void GetCollectionsList();

  bool IsContentSettled() const;
  bool AreAdsSettled() const;

  bool isAnimFinish = false;
  bool isNewLoad = false;
  bool isCategoryListLoad = false;
  bool isLoadingScene = false;
  Seconds curTime = 0;
  double startupAdWaitDeadline = 0;
};

}  // namespace tesselko
