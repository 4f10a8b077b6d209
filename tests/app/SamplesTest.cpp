/*
 * Plays the samples scene the way a finger would: it opens categories, starts puzzles, leaves,
 * relaunches and resumes. The fixture's helpers each cover one leg of that path, and a scripted
 * player puts the pieces down. Saved games and settings are the state that links the steps, so
 * several tests relaunch in the middle to see what was kept. The remaining tests build a small
 * scene or layout of their own.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/Launch.h"
#include "content/catalogue/CategoryPictureLocalData.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/ui/layout/LinearLayout.h"
#include "framework/repositories/DataHandler.h"
#include "player/ScriptedPlayer.h"
#include "samples/SamplesScene.h"
#include "samples/catalogue/CategoryWidget.h"
#include "samples/gameplay/PuzzlePiecesPanelPlaceholder.h"
#include "saves/SaveAppService.h"
#include "saves/SaveGameService.h"
#include "saves/SettingsService.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

class SamplesTest : public HostTest {
protected:
  SamplesTest() {
    log.Allow("GameplayMenuController is the gameplay canvas");
    log.Allow("Native touch relay disabled");
  }

  void OnLaunch() override { Launch({.scene = "samples"}); }

  void Look(std::string_view name) {
    RunFor(0.8);
    Shot(fmt::format("samples-{}", name));
  }

  void OpenCategory() {
    Tap("CategoriesHeader");
    Look("categories");
    Tap("Tiles/Category");
    Look("category");
  }

  // Of the category's first puzzle.
  void TapOption(int rank) {
    Fingers().Tap(AwaitNode("CategoryOverlay")
                      .GetInChildren<ScrollRect>()
                      ->Content()
                      ->Find("Tiles/PuzzleTile/Options")
                      ->Child(rank));
  }

  // Throws instead of asserting, because googletest's ASSERT macros work only in functions that
  // return void. The half second comes first, since right after a tap on "Next puzzle" the search
  // could still find the finished one.
  Puzzle& AwaitPuzzle() {
    RunFor(0.5);
    if (!RunUntil(ScriptedPlayer::FindPuzzle)) throw std::runtime_error{"No puzzle was started"};
    return *ScriptedPlayer::FindPuzzle();
  }

  void Leave() {
    RunFor(0.5);
    Tap("Bar/Back");
    RunFor(0.5);
  }

  bool Place(int count) { return ScriptedPlayer{Host()}.Place(count); }
};

TEST_F(SamplesTest, APuzzleIsChosenHalfPlayedResumedAndFinishedWithoutTouchingTheGamesOwnSaves) {
  // The game's own save of the very picture that is about to be played.
  const std::string code = CategoryPictureLocalData::Instance().GetPreset8().at(0).Code;
  // A save and a played-game entry are put in place as the game itself would have them, under the
  // code of the picture that the sample starts first. The relaunch then makes the samples start
  // with both present.
  const auto ownFile = dataFolder.Path() / "SavedGames" / code;
  const std::string ownSave = Json::Write(SavedGameData{.puzzleId = code, .settingsId = "s36"}, JsonMapping::Plain);
  ASSERT_TRUE(Files::Write(ownFile, ownSave));
  SaveAppService::AddPlayedGame("", 1, "", code, "s36", "", 3, 36);
  Relaunch();
  Look("home");
  // The game's own entry must not be offered as a sample to continue.
  EXPECT_EQ(FindActive("Continue"), nullptr);

  OpenCategory();
  TapOption(0);
  const std::string id = AwaitPuzzle().GetPuzzleData()->puzzleId;
  // Half of the 36 pieces, hence the 50% awaited next and looked for again on the home page after
  // the relaunch.
  ASSERT_TRUE(Place(18));
  AwaitText("50%");
  Tap("PictureToggle");
  Look("half");
  Leave();
  // The one entry is the one added above; the sample's game has not joined the list.
  EXPECT_EQ(SaveAppService::GetPlayedGameDataList().size(), 1u);

  // Uses another kind of exit than the other relaunches, and the 18 pieces have to come back after
  // it too.
  Relaunch(Exit::Kill);
  Look("continue");
  TapText("50%");
  AwaitPuzzle();
  EXPECT_EQ(ScriptedPlayer::PlacedCount(), 18);
  ASSERT_TRUE(ScriptedPlayer{Host()}.Finish());
  AwaitText("Next puzzle");
  Look("finished");
  Leave();
  // Finishing removes the sample's save, which is why there is nothing left to continue.
  EXPECT_FALSE(SaveGameService::HaveSaveFile(id));
  EXPECT_EQ(FindActive("Continue"), nullptr);

  Relaunch();
  // The game's save is compared as a whole string, so even a rewrite with the same meaning but
  // other text would fail.
  EXPECT_EQ(Files::Read(ownFile), ownSave);
  EXPECT_TRUE(SaveAppService::GetPlayedGameByID(code));
}

TEST_F(SamplesTest, TheNextButtonFollowsAFinishedPuzzleWithAnother) {
  RunFor(0.5);
  Fingers().Tap(AwaitNode("Random/Tiles").Child(0));
  AwaitPuzzle();
  EXPECT_EQ(FindText("Next puzzle"), nullptr);
  ASSERT_TRUE(ScriptedPlayer{Host()}.Finish());
  TapText("Next puzzle");
  AwaitPuzzle();
  // The label and the absent button show that this is a fresh puzzle and not the finished one; the
  // piece placed last shows that it can be played.
  AwaitText("0%");
  Look("next");
  EXPECT_EQ(FindText("Next puzzle"), nullptr);
  EXPECT_TRUE(Place(1));
}

TEST_F(SamplesTest, ASavedGameIsOfferedAndResumedAtItsOwnPieceCount) {
  OpenCategory();
  TapOption(0);
  AwaitPuzzle();
  ASSERT_TRUE(Place(2));
  // Relaunches straight from the puzzle, without Leave, so the two pieces must have been saved
  // without going back first.
  Relaunch();

  OpenCategory();
  // Asks for 64 pieces while a game of 36 is saved. "Yes" resumes the saved one at 36 with its 2
  // pieces, and "No" starts the 64 that were asked for with none placed.
  TapOption(1);
  Look("prompt");
  TapText("Yes");
  EXPECT_EQ(AwaitPuzzle().GetPiecesCount(), 36);
  EXPECT_EQ(ScriptedPlayer::PlacedCount(), 2);
  Leave();

  // Leave returned to the open category, so it isn't opened again here.
  TapOption(1);
  TapText("No");
  EXPECT_EQ(AwaitPuzzle().GetPiecesCount(), 64);
  EXPECT_EQ(ScriptedPlayer::PlacedCount(), 0);
}

TEST_F(SamplesTest, TheFilterButtonBringsALoosePieceOutFromUnderACluster) {
  OpenCategory();
  TapOption(0);
  const Puzzle& puzzle = AwaitPuzzle();
  // Cells (1,0) and (2,0) are neighbours and are both moved by (1,3), so they fit together away
  // from home and form the cluster. Piece (5,5) is carried first and far from its own cell, and so
  // stays loose and lower in the order.
  for (const auto& [cell, place] : {std::pair<Vec2Int, Vec2Int>{{5, 5}, {0, 1}}, {{1, 0}, {2, 3}}, {{2, 0}, {3, 3}}}) {
    ASSERT_TRUE(
        ScriptedPlayer{Host()}.Carry(*puzzle.PieceOf(cell), puzzle.GetPiecesPositionByIndexPos(place.x, place.y)));
    RunFor(0.5);
  }
  // Depth is the position among the siblings, where a higher index lies further up. The test
  // compares only this order; the loose piece and the cluster are put on different cells.
  const auto depth = [&](Vec2Int cell) { return puzzle.PieceOf(cell)->GetNode().SiblingIndex(); };
  ASSERT_LT(depth({5, 5}), depth({2, 0}));
  Tap("Filter");
  EXPECT_GT(depth({5, 5}), std::max(depth({1, 0}), depth({2, 0})));
}

TEST_F(SamplesTest, TheSwitchesAreExplainedAndWithRotationOnATapTurnsAPiece) {
  Tap("SettingsHeader");
  Look("settings");
  Tap("Rotation/Info");
  AwaitText("Rotates puzzle pieces when you click on them.");
  Look("info");
  TapText("Close");
  RunFor(0.5);
  // The knob's side tells the state of the switch: left of the middle is off, right of it is on.
  // The reference stays in use across the tap, so the switch has to move this same node.
  const Node& knob = AwaitNode("Rotation/Switch/Knob");
  EXPECT_LT(knob.AnchoredPosition().x, 0);
  Tap("Rotation");
  RunFor(0.5);
  EXPECT_GT(knob.AnchoredPosition().x, 0);

  OpenCategory();
  TapOption(0);
  AwaitPuzzle();
  RunFor(0.5);
  Look("turned");
  PuzzlePiece& piece = *ScriptedPlayer::FindTray()->PiecesParent().Child(1).Get<PuzzlePiece>();
  std::set<PuzzlePieceDirection> directions;
  // Runs until a direction comes round again and the piece is upright. A piece two taps away from
  // Up is tapped four times through all the directions, then twice more. Ending at Up matters,
  // because the piece is carried home afterwards.
  while (directions.insert(piece.Direction()).second || piece.Direction() != PuzzlePieceDirection::Up) {
    const PuzzlePieceDirection before = piece.Direction();
    Fingers().Tap(piece.GetNode());
    RunFor(0.5);
    // Also ends the loop when a tap has no effect; otherwise a piece stuck in another direction
    // would be tapped forever.
    ASSERT_NE(piece.Direction(), before);
  }
  EXPECT_EQ(directions.size(), 4u);
  EXPECT_TRUE(ScriptedPlayer{Host()}.CarryHome(piece));
  EXPECT_EQ(ScriptedPlayer::PlacedCount(), 1);
}

TEST_F(SamplesTest, AnEmptyCategoryIsSkippedAndNoRowListensBeyondItsScene) {
  // Opens the settings so that their rows exist before the scene is replaced.
  Tap("SettingsHeader");
  RunFor(0.5);
  // Taken as a copy, which does not depend on what the repository does when the scene changes.
  const CategoryObject full = DataHandler::Instance()->GetCategoryRepository().categories.at(0);
  Scenes::Register("other", [&](Node& root) { BuildSampleGame(root, {{.name = "Empty"}, full}); });
  Scenes::Load("other");
  RunFor(0.5);
  // Changes a setting after the scene with the rows is gone. A row that still listened would now
  // be called although its node no longer exists.
  SettingsService::SetSettingValue(SettingsOptions::Rotation, true);

  Tap("CategoriesHeader");
  AwaitText(full.name);
  // Two categories were handed over and one has no pictures, so a single widget is expected.
  EXPECT_THAT(AwaitNode("CategoriesTab").GetAllInChildren<CategoryWidget>(), testing::SizeIs(1));
}

TEST_F(SamplesTest, APlaceholderHoldsRoomInARowWhileItIsActive) {
  Node& row = AddCanvas().AddChild("Row");
  const auto& layout = row.Add<LinearLayout>(AxisX);
  auto& placeholder = row.AddChild("Placeholder").Add<PuzzlePiecesPanelPlaceholder>();
  placeholder.SetSize(150);
  EXPECT_EQ(layout.PreferredSize(AxisX), 150);
  // An inactive placeholder gives its room back: the preferred width of the row falls from 150 to
  // 0.
  placeholder.SetActive(false);
  EXPECT_EQ(layout.PreferredSize(AxisX), 0);
}

}  // namespace
}  // namespace tesselko
