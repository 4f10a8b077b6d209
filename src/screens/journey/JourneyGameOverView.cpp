/*
 * Runs the panel that ends a journey level: Show slides it in and words it for the level to play
 * next, or for a completed journey. Next opens the popup for that level, and More switches from
 * the game canvas back to the main menu.
 */
#include "screens/journey/JourneyGameOverView.h"

#include "engine/tween/Tweens.h"
#include "framework/menu/MenuController.h"
#include "progress/journey/JourneyDataManager.h"
#include "screens/journey/JourneyPanel.h"
#include "screens/journey/LoadJourneyGamePopup.h"

namespace tesselko {

void JourneyGameOverView::Awake() {
  // Show starts and ends its slide from this position, so it has to be read before the first slide
  // moves the panel.
  targetPos = GetNode().AnchoredPosition();
  moreBtn->onClick.Connect(*this, &JourneyGameOverView::OnClickedMoreButton);
  nextLevelButton->onClick.Connect(*this, &JourneyGameOverView::OnClickedNextLevelButton);
}

void JourneyGameOverView::Show() {
  Node& panel = GetNode();
  panel.SetActive(true);
  // A slide still running from an earlier Show would pull against the new one.
  KillTweens(panel);
  TweenAnchoredPosition(panel.SetAnchoredPosition(targetPos - Vec2{0, panel.Size().y}), targetPos, duration);
  SetMaskShow(true);
  LevelTextShow(JourneyPanel::GetCurrentPlayerLevel());
}

void JourneyGameOverView::LevelTextShow(int level) {
  const bool isComplete = JourneyDataManager::Instance().IsCompleted();
  nextLevelButton->GetNode().SetActive(!isComplete);
  discText->SetText(isComplete ? Localize("The Journey is Complete!") : Localize("Let's continue to the next level"));
  levelText->SetText(Localize("Level {0}", level));
}

void JourneyGameOverView::OnClickedNextLevelButton() const {
  const JourneyPanel* map = JourneyPanel::Instance();
  const PictureItemPtr level = map ? map->GetNextLevelData() : nullptr;
  // There is no level when the map panel is missing, shows a replaced journey or has no item for
  // the current level. The button then leads back to the map.
  if (!level) return OnClickedMoreButton();
  MenuController::ShowPopup<LoadJourneyGamePopup>(LoadJourneyMenuOverlayOpenData{
      .itemData = level, .openGameType = LoadJourneyMenuOverlayOpenData::OverGameScreen});
}

void JourneyGameOverView::OnClickedMoreButton() const {
  namespace Canvases = Settings::InternalAppSettings;
  MenuController::SwitchBackToCanvas(Canvases::GameplayMenuControllerName(), Canvases::MainMenuControllerName());
}

}  // namespace tesselko
