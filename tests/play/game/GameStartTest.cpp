/*
 * Opens the game panel directly with altered data, to see how it treats interruptions, unsuitable
 * saves and starts that cannot work. PlayALittle goes through the normal road once to get a save
 * and sound data, and Open then skips the chooser.
 */
#include "play/game/GameScreenTest.h"
#include "saves/SaveGameService.h"

namespace tesselko {
namespace {

class GameStartTest : public GameScreenTest {
protected:
  // Leaves a save of a few pieces, and gives what its game was opened with.
  GameOverlayOpenData PlayALittle() {
    StartGame();
    EXPECT_TRUE(Player().Place(3));
    LeaveGame();
    GameOverlayOpenData game = *GameScreen().GetGameData();
    // The copied callback belongs to the first start and must not run again for later ones.
    game.OnStartGameComplete = nullptr;
    return game;
  }

  static void Open(AnyOpenData game) {
    MenuController::SwitchFromToCanvas<GamePanel>("MainMenuCanvas", "GameplayCanvas", std::move(game));
  }
};

TEST_F(GameStartTest, AnInterruptionWhileThePuzzleIsBuiltKeepsTheSave) {
  const GameOverlayOpenData game = PlayALittle();
  const std::size_t placed = SaveGameService::LoadSavedGameData(game.PictureID())->data.size();
  ASSERT_GE(placed, 3);

  Open(game);
  // No frame is run between opening and pausing, so the puzzle is not yet built.
  Host().Pause();
  RelaunchToMainScene(Exit::Quit);
  EXPECT_EQ(SaveGameService::LoadSavedGameData(game.PictureID())->data.size(), placed);
}

TEST_F(GameStartTest, ASaveOfAnotherPieceCountIsIgnored) {
  GameOverlayOpenData game = PlayALittle();
  game.difficultIndex = 1;
  Open(game);
  AwaitGame();
  EXPECT_EQ(GameScreen().TotalPiecesCount(), 64);
  EXPECT_EQ(ScriptedPlayer::PlacedCount(), 0);
}

TEST_F(GameStartTest, AStartThatCannotWorkIsRefusedAndItsCoverClosed) {
  const GameOverlayOpenData sound = PlayALittle();
  // Two indexes outside the range, then a valid one without a texture.
  for (const auto& [index, hasTexture] : {std::pair{-1, true}, {6, true}, {0, false}}) {
    int uncovered = 0;
    GameOverlayOpenData game = sound;
    game.difficultIndex = index;
    if (!hasTexture) game.texture = nullptr;
    game.OnStartGameComplete = [&uncovered] { ++uncovered; };
    Open(game);
    RunFor(1);
    // Neither a missing nor a repeated call passes.
    EXPECT_EQ(uncovered, 1) << index;
    EXPECT_EQ(ActiveCanvas(), "MainMenuCanvas") << index;
  }

  Open(nullptr);
  RunFor(1);
  EXPECT_EQ(ActiveCanvas(), "MainMenuCanvas");
}

}  // namespace
}  // namespace tesselko
