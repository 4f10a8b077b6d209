/*
 * Takes pictures from the home list through the chooser and checks which game comes out: a saved
 * one continued, another piece count begun, a quick start, or none while the picture cannot be
 * fetched. Steps such as OpenPicture and AwaitGame come from GameScreenTest and throw when the
 * game does not follow, so the tests need few checks between them.
 */
#include "content/catalogue/CategoryPictureLocalData.h"
#include "engine/io/Preferences.h"
#include "engine/io/Reachability.h"
#include "play/game/GameScreenTest.h"

namespace tesselko {
namespace {

using ChooserTest = GameScreenTest;

bool IsDownloaded(const BasePictureItemViewData& picture) {
  return !CategoryPictureLocalData::Instance().HasPreSetPic(picture.PictureID());
}

// The order is that of the tray's child nodes, so comparing two results also compares how the
// pieces were arranged.
std::vector<Vec2Int> TrayOrder() {
  std::vector<Vec2Int> cells;
  for (auto* piece : ScriptedPlayer::FindPuzzle()->trayPiecesParent->GetAllInChildren<PuzzlePiece>()) {
    cells.push_back(piece->Location());
  }
  return cells;
}

TEST_F(ChooserTest, AGameLeftHalfwayContinuesAfterARelaunchAndAnotherCountAsksFirst) {
  const std::string id = StartGame()->PictureID();
  const auto samePicture = [&](const auto& picture) { return picture.PictureID() == id; };
  ASSERT_TRUE(Player().Place(18));
  RunFor(1);
  const int placed = ScriptedPlayer::PlacedCount();
  const std::vector<Vec2Int> tray = TrayOrder();
  LeaveGame();
  // Killed, so only what was saved by the time the game was left can be restored.
  RelaunchToMainScene(Exit::Kill);

  OpenPicture(samePicture);
  Tap("Counts/Content/64");
  AwaitText("10");
  TapText("Continue");
  TapText("Cancel");
  Tap("Counts/Content/36");
  RunFor(1);
  TapText("Continue");
  AwaitGame();
  EXPECT_EQ(ScriptedPlayer::PlacedCount(), placed);
  EXPECT_EQ(TrayOrder(), tray);
  LeaveGame();

  OpenPicture(samePicture);
  Tap("Counts/Content/64");
  RunFor(1);
  Tap("Play");
  TapText("Restart");
  AwaitGame();
  EXPECT_EQ(GameScreen().TotalPiecesCount(), 64);
  EXPECT_EQ(ScriptedPlayer::PlacedCount(), 0);
}

TEST_F(ChooserTest, AQuickPlayStartsTheCountThatWasChosenLast) {
  Preferences::SetInt("jigsaw_last_played_difficulty_index", 1);
  // An index of 1 means 64 pieces, so the two settings disagree and the count has to win.
  Preferences::SetInt("last_selected_puzzle_piece_count", 144);
  OpenPicture();
  // In the first frames of the slide, before a finger could.
  Gameplay().GetOverlay<PuzzleChooseDiffcultPanel>()->OnClickStartGame();
  AwaitGame();
  EXPECT_EQ(GameScreen().TotalPiecesCount(), 144);
}

TEST_F(ChooserTest, APictureThatCannotBeHadShowsTheToastAndPlayWorksOnRetry) {
  log.Allow("");
  const std::function<void()> troubles[]{[] { Reachability::SetSwitchedOff(true); },
                                         [&] { Answer("/files/", "not a picture"); }};
  std::set<std::string> fetched;
  for (const auto& trouble : troubles) {
    trouble();
    // Each trouble needs a picture that neither ships with the game nor was fetched in the round
    // before, or no download would be tried.
    fetched.insert(OpenPicture([&](const auto& other) {
                     return IsDownloaded(other) && !fetched.contains(other.PictureID());
                   })->PictureID());
    AwaitText("No network, please check!");
    // The toast must go first, or the next wait would find the old one.
    ASSERT_TRUE(RunUntil([] { return !FindText("No network, please check!"); }));

    Tap("Play");
    AwaitText("No network, please check!");
    Reachability::SetSwitchedOff(false);
    server.ClearFaults();
    Tap("Play");
    AwaitGame();
    LeaveGame();
  }
}

TEST_F(ChooserTest, BackReturnsToTheCanvasThatACollectionPictureWasOpenedFrom) {
  // A copy, so that the home list's own picture does not turn into a collection picture.
  const PictureItemPtr picture = OpenPicture()->Copy();
  picture->IsCollection = true;

  for (const std::string origin : {"MainMenuCanvas", "SubViewMenuCanvas"}) {
    MenuController::SwitchBackToCanvas("GameplayCanvas", origin);
    MenuController::SwitchFromToCanvas<PuzzleChooseDiffcultPanel>(
        "SubViewMenuCanvas", "GameplayCanvas", ChooseDiffcultMenuOverlayOpenData{.itemData = picture});
    Tap("PuzzleChooseDiffcultPanel/Safe/Header/Back");
    EXPECT_EQ(ActiveCanvas(), origin);
  }
}

}  // namespace
}  // namespace tesselko
