#pragma once

#include "engine/core/Screen.h"
#include "play/Reach.h"
#include "play/game/GameScreenTest.h"
#include "saves/SaveAppService.h"

namespace tesselko {

// The whole game, with eyes and gestures for the tabs beside the home tab and the pages that open from them.
class TabScenario : public GameScreenTest {
protected:
  void OpenTab(const std::string& name) {
    Tap("Headers/" + name + "PanelTab");
    RunFor(1.5);
  }

  template <class T = BasePictureItemViewComponent>
  std::vector<T*> InView() {
    return WithinReach<T>(MenuController::ActiveMenuController()->GetNode());
  }

  void TapTile(int index) {
    Fingers().Tap(InView().at(index)->GetNode());
    RunFor(1);
  }

  // A positive share of the screen goes further down the list.
  void Scroll(float share) {
    const auto at = [](float height) { return Screen::Size() * Vec2{0.3f, height}; };
    Fingers().Drag(at(0.5f - share / 2), at(0.5f + share / 2));
    RunFor(1);
  }

  void PlayTile(int index) {
    TapTile(index);
    Tap("PuzzleChooseDiffcultPanel/Safe/Play");
    AwaitGame();
  }

  // For the player's first finished puzzle, which also brings the lucky double.
  void FinishAndLeaveGame() {
    ASSERT_TRUE(Player().Finish());
    RunFor(SequenceTime);
    ClaimReward();
    TapText("Great!");
    RunFor(1);
    Tap("More");
    RunFor(1.5);
  }
};

}  // namespace tesselko
