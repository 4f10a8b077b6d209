#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/pictures/BasePictureItemViewData.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "framework/kit/ListStateView.h"
#include "framework/localization/LocalizedText.h"
#include "framework/menu/TabOverlay.h"
#include "screens/journey/JourneyStepItem.h"

namespace tesselko {

struct JourneyInfo {
  // One for each level, in order.
  PictureItemList journeyItemDatas;
};

// The journey tab: a map of levels that is read from the bottom up. It is locked until the player has completed a few
// puzzles. It shows the cached journey at once, and asks the server for the current one until that has answered.
//
// JourneyPanel.cpp decides which journey to show; JourneyPanelMap.cpp shows it.
class JourneyPanel : public TabOverlay, public SceneSingleton<JourneyPanel> {
public:
  static constexpr int StepsPerGroup = 4;

  void Open(AnyOpenData openData) override;

  static int GetCurrentPlayerLevel();
  // The level to play now. Null when there is none, or when the map is of a journey that has been replaced.
  PictureItemPtr GetNextLevelData() const;

  // Builds the levels and steps of the manager's journey into an empty map.
  void CreateStepsMap();
  const std::vector<Handle<JourneyStepItem>>& StepItems() const { return stepItems; }

  // With a JourneyPath. It is as high as a group of steps, and optional.
  NodeTemplate pathTemplate;
  // With StepsPerGroup JourneyStepItems, the lowest first.
  NodeTemplate stepGroupTemplate;
  Handle<ScrollRect> scrollRect;
  Handle<Node> contentParent;
  Handle<Node> stepsParent;
  Handle<RawImage> bgImage;
  // The title and the buttons, which wait for the map.
  Handle<Node> mapControls;
  Handle<Button> playBtn;
  Handle<Image> playImage;
  Handle<Text> playButtonText;
  Handle<Text> levelText;
  Handle<Text> timeText;
  Handle<Text> titleText;
  Handle<Text> completeText;
  Handle<Button> awardPanelBtn;
  // The notice that the journey is locked.
  Handle<Node> emptyTips;
  Handle<LocalizedText> emptyDiscText;
  // Stands in for the map while it loads, and after that has failed.
  Handle<ListStateView> loadTips;
  Seconds scrollAnimationDuration = 0.4f;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void LoadCachedDataAndDisplay();
  void RequestNewJourneyData();
  void OnJourneyFetched(const JourneyData* journey);
  bool IsMapOfLatestJourney() const;
  void FollowLatestJourney();
  void ClearAndRecreateUI();
  Routine InitMap(JourneyData journey);
  void OnPlayButtonClicked();
  void OnAwardPanelBtnClick() const;

  void ClearMap();
  void InitLevelsInfo();
  void BuildSteps();
  void RefreshPanelInfo();
  void RefreshPlayButtonState();
  void RefreshAllStepsStatus();
  void SetViewToCurLevel();
  void AnimateScrollTo(float position);

  // None until a map has been built.
  std::optional<JourneyInfo> journeyInfo;
  std::vector<Handle<JourneyStepItem>> stepItems;
  // Of the map that is built, or being built.
  std::optional<std::int64_t> mapJourneyId;
  TaskHandle mapLoading;
  Tween scrollTween;
  bool isLoadedLocalData = false;
  bool initMaped = false;
  bool isRefreshing = false;
  // A fetch has succeeded in this run.
  bool isRequested = false;
  bool needAnimScroll = false;
};

void BuildJourneyPanel(Node& node);
// Makes this header of the tab bar the journey's: it gets the lock, and the name that the popup looks for.
void MarkJourneyTab(Node& header);

}  // namespace tesselko
