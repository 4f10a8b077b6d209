/*
 * Creates the journey's map from the loaded data and keeps its steps, play button and scroll
 * position in line with the player's level. CreateStepsMap turns the level table into journeyInfo,
 * then stacks groups of steps and their paths upwards until each level has a step. stepItems holds
 * the steps in level order, and the refresh methods work from it. ClearMap has to run before a map
 * is built again, because steps left in stepItems would count as already placed.
 */
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/util/ColorUtils.h"
#include "framework/util/TimeFormatUtils.h"
#include "progress/journey/JourneyDataManager.h"
#include "progress/journey/JourneyLevels.h"
#include "screens/journey/JourneyPanel.h"
#include "screens/journey/JourneyPath.h"

namespace tesselko {
namespace {

constexpr Color IdlePlayColor{0.5f, 0.5f, 0.5f, 1};

// Groups and their paths are stacked from the bottom of their parent.
Node& AddAtRank(const NodeTemplate& recipe, Node& parent, int rank) {
  // With a group height of 500, rank 2 ends up 1000 above where the template puts it. As first
  // sibling, each new node lies beneath those added before it.
  Node& node = recipe.Instantiate(parent);
  node.SetAsFirstSibling();
  return node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{0, static_cast<float>(rank) * node.Size().y});
}

}  // namespace

void JourneyPanel::ClearMap() {
  initMaped = false;
  journeyInfo.reset();
  stepItems.clear();
  scrollTween.Kill();
  mapControls->SetActive(false);
  for (const Node* parent : {contentParent.Get(), stepsParent.Get()}) {
    for (Node* child : parent->Children()) {
      // The steps' parent is itself a child of the content, so it is spared here while the paths
      // beside it go.
      if (child != stepsParent.Get()) child->Destroy();
    }
  }
}

void JourneyPanel::CreateStepsMap() {
  InitLevelsInfo();
  BuildSteps();
}

void JourneyPanel::InitLevelsInfo() {
  const auto& journey = JourneyDataManager::Instance().journeyData;
  const auto table = JourneyLevels::LoadTable();
  // If the journey or the table is missing, journeyInfo stays as it was. After ClearMap that means
  // empty, and BuildSteps stops with an error.
  if (journey && journey->journeyDatas && table) journeyInfo = JourneyInfo{JourneyLevels::MakeItems(*journey, *table)};
}

void JourneyPanel::BuildSteps() {
  if (!journeyInfo) return Log::Error("Journey info is not loaded.");
  const JourneyData& journey = *JourneyDataManager::Instance().journeyData;
  const PictureItemList& levels = journeyInfo->journeyItemDatas;

  // Each round adds one group, so the template must contain at least one step or the loop would
  // not end. With three steps to a group, 7 levels take three rounds, whose paths are given 7, 4
  // and 1 steps ahead.
  for (int rank = 0; std::ssize(stepItems) < std::ssize(levels); ++rank) {
    if (pathTemplate) {
      auto& path = *AddAtRank(pathTemplate, *contentParent, rank).Get<JourneyPath>();
      path.SetLineColor(journey.colorLine);
      path.SetPathColor(journey.colorPath);
      path.SetStepsAhead(static_cast<int>(levels.size() - stepItems.size()));
    }
    for (JourneyStepItem* step : AddAtRank(stepGroupTemplate, *stepsParent, rank).GetAllInChildren<JourneyStepItem>()) {
      // Steps of the last group that have no level left are switched off and stay out of
      // stepItems.
      step->GetNode().SetActive(stepItems.size() < levels.size());
      if (!step->GetNode().IsActiveSelf()) continue;
      const JourneyItemData& level = *levels[stepItems.size()]->mJourneyItemData;
      step->Init(level.LevelData.level, level.AwardData.has_value());
      stepItems.emplace_back(step);
    }
  }

  // The map ends as far above its last step as it begins below its first.
  if (!stepItems.empty()) {
    const auto heightOf = [this](const JourneyStepItem& step) {
      return contentParent->ToLocal(step.GetNode().Position()).y - contentParent->LocalRect().y;
    };
    // With the first step at 150 and the last at 2450, the content becomes 2600 high and leaves
    // 150 at the top.
    contentParent->SetHeight(heightOf(*stepItems.back()) + heightOf(*stepItems.front()));
  }
  RefreshAllStepsStatus();
  SetViewToCurLevel();
}

void JourneyPanel::RefreshPanelInfo() {
  if (!journeyInfo) return;
  RefreshPlayButtonState();
  RefreshAllStepsStatus();
  SetViewToCurLevel();
}

void JourneyPanel::RefreshPlayButtonState() {
  JourneyDataManager& journeys = JourneyDataManager::Instance();
  const bool isCompleted = journeys.IsCompleted();
  playButtonText->GetNode().SetActive(!isCompleted);
  levelText->GetNode().SetActive(!isCompleted);
  completeText->GetNode().SetActive(isCompleted);
  playButtonText->SetText(journeys.HasCurrentProgress() ? Localize("Continue") : Localize("Play"));

  const int level = GetCurrentPlayerLevel();
  // With 30 levels the button works up to level 30. Level 31 means that nothing is left to play.
  // The colour below depends on this, so it must be set first.
  playBtn->SetInteractable(journeyInfo && level <= std::ssize(journeyInfo->journeyItemDatas));
  levelText->SetText(Localize("Level {0}", level));

  const auto& journey = journeys.journeyData;
  if (!journey) return;
  if (!journey->colorNum.empty()) {
    playImage->SetColor(playBtn->Interactable() ? ColorUtils::ParseHexColor(journey->colorNum) : IdlePlayColor);
  }
  timeText->SetText(TimeFormatUtils::FormatCountdownFromUnix(journey->onlineEndTime));
  titleText->SetText(journey->journeyName);
}

void JourneyPanel::RefreshAllStepsStatus() {
  const int level = GetCurrentPlayerLevel();
  // Once the player is past the last level every step is finished and none is current, so
  // SetViewToCurLevel leaves the view alone.
  for (const auto& step : stepItems) step->SetData(step->Level() == level, step->Level() < level);
}

void JourneyPanel::SetViewToCurLevel() {
  const auto current =
      std::ranges::find(stepItems, GetCurrentPlayerLevel(), [](const auto& step) { return step->Level(); });
  if (current == stepItems.end()) return;

  const float viewHeight = scrollRect->Viewport()->Size().y;
  const float travel = contentParent->Size().y - viewHeight;
  scrollTween.Kill();
  // Content no taller than the view cannot scroll, and the division below would have no valid
  // divisor.
  if (travel <= 0) return scrollRect->SetVerticalNormalizedPosition(1);

  const float stepHeight = contentParent->ToLocal((*current)->GetNode().Position()).y - contentParent->LocalRect().y;
  // Puts the step in the middle of the view. With content of 2600 and a view of 1600, travel is
  // 1000, and a step at 1300 gives (1300 - 800) / 1000 = 0.5. Steps near either end are clamped to
  // 0 or 1.
  const float position = Clamp01((stepHeight - viewHeight / 2) / travel);
  // The request for an animation is used up here, so later refreshes jump straight to the step.
  if (std::exchange(needAnimScroll, false) && scrollAnimationDuration > 0) return AnimateScrollTo(position);
  scrollRect->SetVerticalNormalizedPosition(position);
}

void JourneyPanel::AnimateScrollTo(float position) {
  scrollTween = TweenValue(*this, scrollRect->VerticalNormalizedPosition(), position, scrollAnimationDuration,
                           [this](float value) { scrollRect->SetVerticalNormalizedPosition(value); });
}

}  // namespace tesselko
