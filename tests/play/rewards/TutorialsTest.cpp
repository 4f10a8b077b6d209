/*
 * Plays the first steps of a fresh install and checks when the tutorial's finger and bubbles come,
 * go and count as done. The finger leads through the list, the picture and the first game, and a
 * step left early has to be shown again. The bubbles depend on what happens in play: repeated
 * drops, a finished border and the number of games.
 */
#include "engine/io/Preferences.h"
#include "play/game/GameScreenTest.h"

namespace tesselko {
namespace {

// A fresh install.
class TutorialsTest : public GameScreenTest {
protected:
  TutorialsTest() { withTutorials = true; }

  static bool IsDone(std::string_view key) { return Preferences::GetInt(key) == 1; }
  static PuzzlePiece& Piece(int column, int row) { return *ScriptedPlayer::FindPuzzle()->PieceOf({column, row}); }

  void CloseBubble(std::string_view name) {
    AwaitNode(name);
    RunFor(0.4);
    Shot(name);
    // The bubble is looked for straight after the tap, so it has to go without further waiting.
    Fingers().Tap(Screen::Size() * Vec2{0.5f, 0.25f});
    EXPECT_FALSE(FindActive(name));
  }
};

TEST_F(TutorialsTest, TheFingerLeavesAMovingListAndComesBackWhenItRests) {
  AwaitNode("Item1/Finger", 3);
  RunFor(0.5);
  Shot("step1");
  Fingers().Press(Screen::Size() * Vec2{0.5f, 0.3f});
  // The press is held to the end of the check, so the list does not count as at rest until the
  // release.
  Fingers().MoveTo(Screen::Size() * Vec2{0.5f, 0.7f}, 0.3f);
  EXPECT_FALSE(FindActive("Finger"));
  Fingers().Release();

  const Node& finger = AwaitNode("Item1/Finger", 5);
  RunFor(0.5);
  Shot("step1-scrolled");
  Fingers().Tap(finger);
  AwaitNode("Play/Finger");
  EXPECT_TRUE(IsDone("Newbee_FirstOpenPictrue"));
}

TEST_F(TutorialsTest, AStepThatThePlayerBacksOutOfIsTaughtAgain) {
  const PictureItemPtr first = OpenPicture();
  RunFor(1.6);
  Shot("step2");
  Tap("Back");
  RunFor(2);
  EXPECT_FALSE(FindActive("Finger") || IsDone("Newbee_FirstChoose"));

  StartGame();
  EXPECT_TRUE(IsDone("Newbee_FirstChoose"));
  RunFor(2);
  Shot("step3");
  AwaitNode("Finger");
  LeaveGame();
  EXPECT_FALSE(FindActive("Finger") || IsDone("Newbee_FirstPlay"));

  // Chooses a picture other than the first, so the step is taught again in a different game.
  StartGame([&](const auto& picture) { return picture.PictureID() != first->PictureID(); });
  AwaitNode("Finger");
  ASSERT_TRUE(Player().Place(1));
  EXPECT_FALSE(FindActive("Finger"));
  EXPECT_TRUE(IsDone("Newbee_FirstPlay"));
}

TEST_F(TutorialsTest, EachToolIsPointedOutWhenThePlayCallsForIt) {
  StartGame();
  ScriptedPlayer player = Player();
  // The same piece goes back to the middle of the tray three times, which is what calls for the
  // CleanBubble.
  for (int drop = 0; drop < 3; ++drop) {
    ASSERT_TRUE(player.Grab(Piece(0, 0)));
    player.Steer(Piece(0, 0), ScriptedPlayer::FindTray()->GetNode().WorldRect().Center());
    player.Release();
    RunFor(0.6);
  }
  CloseBubble("CleanBubble");

  constexpr int Side = 6;
  for (int cell = 0; cell < Side * Side; ++cell) {
    const int column = cell % Side;
    const int row = cell / Side;
    // Keeps to the border of the 6 by 6 board, 20 cells in all. Cell 7 is column 1, row 1 and is
    // skipped, while cell 1 is column 1, row 0 and is placed.
    if (column % (Side - 1) != 0 && row % (Side - 1) != 0) continue;
    ASSERT_TRUE(player.CarryHome(Piece(column, row)));
    // Cell 1 is the second border piece, after the corner.
    if (cell == 1) CloseBubble("EdgeBubble");
  }
  CloseBubble("PictureBubble");

  // The bubble must be missing in games 1 and 2. The loop ends with the third game open, where it
  // has to appear.
  for (int game = 2; game <= 3; ++game) {
    EXPECT_FALSE(FindActive("ThemeBubble"));
    LeaveGame();
    StartGame();
  }
  CloseBubble("ThemeBubble");
}

}  // namespace
}  // namespace tesselko
