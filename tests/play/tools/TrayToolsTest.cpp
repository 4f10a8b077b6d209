/*
 * Plays 36-piece games by touch to check the edge filter, the clean button and the selection
 * sheet. The tests press a tool, let the game run, and then compare the slots in the tray with the
 * states of the pieces. The two counts differ where a joined pair shares one slot or the filter
 * hides something. Several tests end by having the scripted player finish the puzzle, which fails
 * if a piece was lost or stays out of reach.
 */
#include "framework/controls/CustomStateButton.h"
#include "play/tools/ToolsScenario.h"
#include "saves/SettingsGameManager.h"
#include "screens/game/tools/SelectPuzzleItem.h"
#include "screens/game/tools/SelectPuzzleView.h"

namespace tesselko {
namespace {

class TrayToolsTest : public ToolsScenario {
protected:
  static SelectPuzzleView& Sheet() { return *ToolBar().selectPuzzleView; }

  // Scrolls the sheet down to it.
  void Pick(const SelectPuzzleItem& item) {
    const Rect list = Sheet().itemParents->Parent()->WorldRect();
    // At most ten drags. The finger moves up from 10% to 80% of the list's height, which brings
    // lower items into view. After the tenth, the tap is made wherever the item stands.
    for (int scrolls = 0; scrolls < 10 && !list.Contains(item.GetNode().Position()); ++scrolls) {
      Fingers().Drag(Screen::FromWorld(list.PointAt({0.5f, 0.1f})), Screen::FromWorld(list.PointAt({0.5f, 0.8f})));
      RunFor(0.6);
    }
    Fingers().Tap(item.GetNode());
  }
};

// Its toasts are about the tray's pieces, which must stay in sight.
TEST_F(TrayToolsTest, AToastKeepsAboveATrayOfTwoRows) {
  Preferences::SetInt("ClearToastTimes", 1);
  SettingsGameManager::Instance().SetIsDoubleRow(true);
  StartGame();
  Use("CleanButton");
  const Node& bubble = *AwaitText("No individual puzzle pieces left on canvas").Parent();
  Shot("toast-two-rows");
  EXPECT_GT(bubble.WorldRect().y, ScriptedPlayer::FindTray()->Parts().barBg->WorldRect().YMax());
  // The check above does not end the test when it fails, so the setting is put back even then.
  SettingsGameManager::Instance().SetIsDoubleRow(false);
}

TEST_F(TrayToolsTest, TheEdgeFilterHidesTheInteriorUntilTheBorderIsDone) {
  StartGame();
  DropAt(Piece(4, 4), {2.5f, 2.5f});

  Use("EdgeButton");
  // A six by six board has 16 interior pieces, which leaves 36 - 16 = 20 on the border.
  EXPECT_EQ(TrayCount(), BorderCount);
  // The filter reaches beyond the tray: an interior piece lying loose on the board is hidden too.
  EXPECT_FALSE(Piece(4, 4).GetNode().IsActiveSelf());
  EXPECT_FALSE(FindText("Show edge pieces only"));
  Use("EdgeButton");
  EXPECT_EQ(TrayCount(), PieceCount - 1);
  Use("EdgeButton");
  EXPECT_TRUE(FindText("Show edge pieces only"));
  Shot("edge-filter");
  RunFor(3);

  // With the interior hidden, the player finds nothing but border pieces to carry, so twenty
  // placements complete the border.
  ASSERT_TRUE(Player().Place(BorderCount));
  RunFor(1);
  EXPECT_FALSE(ToolBar().btnSort->IsSelected());
  EXPECT_TRUE(Piece(4, 4).GetNode().IsActiveSelf());
  // With no edge piece left there is nothing to filter for, in a resumed game too.
  LeaveGame();
  StartGame();
  Use("EdgeButton");
  // 36 less 20 placed and 1 loose is 15, so pressing the button has taken nothing out of the tray.
  EXPECT_EQ(TrayCount(), PieceCount - BorderCount - 1);
  EXPECT_TRUE(Player().Finish());
}

TEST_F(TrayToolsTest, CleaningUnderTheEdgeFilterLosesNoPiece) {
  const auto toastShows = [] { return FindText("No individual puzzle pieces left on canvas") != nullptr; };
  StartGame();
  LeaveAPairAndASingle();

  Use("EdgeButton");
  Use("CleanButton");
  // This counts states rather than visible slots, so interior pieces that the filter keeps out of
  // sight are included.
  EXPECT_EQ(CountIn(PuzzlePieceState::Tray), PieceCount);
  EXPECT_FALSE(toastShows());
  Use("CleanButton");
  EXPECT_TRUE(toastShows());
  RunFor(3);
  Use("CleanButton");
  EXPECT_FALSE(toastShows());

  // The save holds what the filter hides, and the next game starts unfiltered.
  LeaveGame();
  StartGame();
  EXPECT_FALSE(ToolBar().btnSort->IsSelected());
  // The joined pair comes back as one slot, so 36 pieces fill 35.
  EXPECT_EQ(TrayCount(), PieceCount - 1);
  EXPECT_TRUE(Player().Finish());
}

TEST_F(TrayToolsTest, TheSheetSendsPiecesAndClustersInTheOrderPicked) {
  StartGame();
  LeaveAPairAndASingle();
  Use("CleanButton");
  Use("SelectButton");
  const auto items = Sheet().Items();
  ASSERT_EQ(std::ssize(items), PieceCount - 1);
  const PuzzlePiece& first = *items[0]->SourcePiece();
  const PuzzlePiece& second = *items[1]->SourcePiece();

  // The second tap on item 0 takes it back out and the third adds it at the end, so the order
  // becomes item 1, then item 0.
  for (const int index : {0, 1, 0, 0}) Pick(*items[index]);
  Shot("sheet");
  // The pair is far out of the tray's view, where it is kept hidden.
  ASSERT_TRUE(items.back()->IsCluster());
  Pick(*items.back());
  Shot("sheet-end");
  TapText("Send (3)");
  RunFor(1);
  Shot("sheet-sent");

  EXPECT_FALSE(FindActive("SelectSheet"));
  // Three slots go, from 35 to 32, though four pieces leave with them.
  EXPECT_EQ(TrayCount(), PieceCount - 4);
  const float size = Board().PuzzlePieceWorldSize();
  const auto isAt = [&](Vec2 position, Vec2 cells) {
    return glm::distance(position, Board().PuzzleBoardWorldRect().Center() + cells * size) < 0.01f;
  };
  // Positions are in cells from the board's centre. The picks fill two columns 1.5 cells apart,
  // then the row below. The pair is centred as one: its pieces at -1.25 and -0.25 have their
  // middle at -0.75.
  EXPECT_TRUE(isAt(second.GetNode().Position(), {-0.75f, 0.75f}));
  EXPECT_TRUE(isAt(first.GetNode().Position(), {0.75f, 0.75f}));
  EXPECT_TRUE(isAt(Piece(1, 1).GetNode().Position(), {-1.25f, -0.75f}));
  EXPECT_TRUE(isAt(Piece(2, 1).GetNode().Position(), {-0.25f, -0.75f}));

  // Closing sends nothing, whatever was picked.
  Use("SelectButton");
  EXPECT_EQ(Sheet().GetSelectedTrayPieceCount(), 0);
  Pick(*Sheet().Items()[12]);
  Use("SelectSheet/Close");
  EXPECT_EQ(CountIn(PuzzlePieceState::Overlay), 4);
  EXPECT_TRUE(Player().Finish());
}

TEST_F(TrayToolsTest, ASheetLeftOpenDoesNotTakeTheNextGamesTray) {
  StartGame();
  Use("SelectButton");
  GameScreen().OnBackButtonClick();
  RunFor(1);

  StartGame();
  EXPECT_FALSE(FindActive("SelectSheet"));
  // Placing needs a tray piece that a touch can reach, so a sheet still covering the tray would
  // make this fail.
  EXPECT_TRUE(Player().Place(1));
}

}  // namespace
}  // namespace tesselko
