/*
 * Connects the player's puzzle history to the rest of the menu. Opening the tab sets up the scroll
 * view, and the buttons lead on to the settings, the postcard album or the home tab.
 */
#include "screens/my_puzzles/MyPuzzlesPanel.h"

#include "analytics/AppAnalyticEventName.h"
#include "analytics/AppAnalyticHandler.h"
#include "framework/menu/MenuController.h"
#include "screens/home/MainMenuBar.h"
#include "screens/journey/JourneyAwardPanel.h"
#include "screens/my_puzzles/MyPuzzlesScrollView.h"
#include "screens/settings/SettingsPanel.h"

namespace tesselko {
namespace {

namespace Names = Settings::InternalAppSettings;

constexpr int HomeTabIndex = 0;

}  // namespace

void MyPuzzlesPanel::Start() {
  TabOverlay::Start();
  // Sent from Start and not from Open, where the list is set up.
  AppAnalyticHandler::LogEvent(AppAnalyticEventName::my_puzzles_page_show);
}

void MyPuzzlesPanel::Open(AnyOpenData openData) {
  TabOverlay::Open(std::move(openData));
  scrollView->InitView();
}

void MyPuzzlesPanel::OnClickedSettingsButton() {
  MenuController::SwitchFromToCanvas<SettingsPanel>(Names::MainMenuControllerName(), Names::SubViewControllerName());
}

void MyPuzzlesPanel::OnAwardPanelBtnClick() {
  MenuController::SwitchFromToCanvas<JourneyAwardPanel>(Names::MainMenuControllerName(), Names::SubViewControllerName(),
                                                        JourneyAwardPanelData{.openSource = "my"});
}

void MyPuzzlesPanel::OnClickStartPuzzle() {
  // The tab bar is looked up under this panel's menu controller; without one the click does
  // nothing.
  if (auto* bar = GetMenuController()->GetNode().GetInChildren<MainMenuBar>()) bar->SetTabIndexValue(HomeTabIndex);
}

}  // namespace tesselko
