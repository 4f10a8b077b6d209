/*
 * Carries a test from the main scene into a game and back, one step per method: OpenPicture finds
 * and taps a tile, StartGame adds the chooser's Play and the wait, LeaveGame and ClaimReward lead
 * out. SetUp has already waited for the main scene, so OpenPicture can come first.
 */
#pragma once

#include "engine/core/Screen.h"
#include "framework/menu/MenuController.h"
#include "play/GameTest.h"
#include "player/ScriptedPlayer.h"
#include "screens/game/GamePanel.h"
#include "screens/game/chooser/PuzzleChooseDiffcultPanel.h"
#include "screens/home/tiles/BasePictureItemViewComponent.h"

namespace tesselko {

// The road from the home list through the chooser into a game. Each step throws when the game does not follow.
class GameScreenTest : public GameTest {
protected:
  // From the last piece to the rewards.
  static constexpr Seconds SequenceTime = 5.3f;

  using Wanted = std::function<bool(const BasePictureItemViewData&)>;

  void SetUp() override {
    GameTest::SetUp();
    AwaitMainScene();
  }

  // Taps the first such picture of the home list, scrolling to it if need be.
  PictureItemPtr OpenPicture(const Wanted& wanted = [](const auto&) { return true; }) {
    // A fifth of the screen's height is cut off above and below, 384 of 1920 for example, to keep
    // taps away from the edges of the list.
    const Rect reach = Screen::SafeArea().Shrunk(Insets::Symmetric(0, Screen::Size().y / 5));
    for (int scrolls = 0; scrolls < 30; ++scrolls) {
      RunFor(1);
      for (auto* tile : AwaitNode("MainMenuCanvas").GetAllInChildren<BasePictureItemViewComponent>()) {
        const PictureItemPtr picture = tile->ItemData();
        // Tiles may be inactive or hold no picture, and those cannot be judged or tapped.
        if (!tile->IsActiveAndEnabled() || !picture || !wanted(*picture)) continue;
        if (!reach.Contains(ScreenCenterOf(tile->GetNode()))) continue;
        Fingers().Tap(tile->GetNode());
        AwaitNode("Play");
        return picture;
      }
      // Half the height of the reach at a time, so no row can pass it unseen.
      Fingers().Drag(reach.PointAt({0.5f, 0.1f}), reach.PointAt({0.5f, 0.6f}));
    }
    throw std::runtime_error{"The home list has no such picture"};
  }

  void AwaitGame() {
    // The puzzle can exist while the chooser still covers it, so both are checked.
    if (!RunUntil([] { return ScriptedPlayer::FindPuzzle() && !FindActive("PuzzleChooseDiffcultPanel"); }, 20)) {
      throw std::runtime_error{"No game started"};
    }
  }

  PictureItemPtr StartGame(const Wanted& wanted = [](const auto&) { return true; }) {
    PictureItemPtr picture = OpenPicture(wanted);
    Tap("Play");
    AwaitGame();
    return picture;
  }

  void LeaveGame() {
    Fingers().Tap(GameScreen().tools.backButton->GetNode());
    RunFor(1);
  }

  void ClaimReward() {
    Tap("Claim");
    RunFor(4);
  }

  ScriptedPlayer Player() { return ScriptedPlayer{Host()}; }
  static MenuController& Gameplay() { return *MenuController::GetMenuController("GameplayCanvas"); }
  static GamePanel& GameScreen() { return *Gameplay().GetOverlay<GamePanel>(); }
  static std::string ActiveCanvas() { return MenuController::ActiveMenuController()->GetNode().Name(); }
};

}  // namespace tesselko
