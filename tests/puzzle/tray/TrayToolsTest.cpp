/*
 * Uses the tray's tools as a player would, namely the hint, the cleaning and the filters, and
 * checks where the pieces are afterwards. A hint runs over several frames and reports its end
 * through a future, so tests either wait for that or deliberately interfere while it is running.
 * Most cases end by counting pieces in a state or by reading the order of the tray.
 */
#include "puzzle/tray/PlayAreaTest.h"

namespace tesselko {
namespace {

class TrayToolsTest : public PlayAreaTest {
protected:
  // Runs frames until the hint is over, and gives false when there was nothing for it to place.
  bool Hint() {
    const Future<bool> result = tray->AutoSnapToBoard();
    EXPECT_TRUE(RunUntil([&] { return result.IsDone(); }));
    return result.Result();
  }
};

TEST_F(TrayToolsTest, HintsPreferTheTrayFinishAnyGameAndThenCostNothing) {
  for (const GameType type : {GameType::NormalGame, GameType::BlockFit, GameType::PieceHunter}) {
    GameState::SetCurrentGameType(type);
    puzzle->missingPieces = 5;
    Begin();
    if (type == GameType::NormalGame) {
      Lay({0, 0}, {2.5f, 2.5f});
      tray->SortCornerPieces(true);
      EXPECT_TRUE(Hint());
      // A hint on a board of 36 is worth two pieces. Both come from the tray, although the loose
      // corner would fit as well.
      EXPECT_EQ(Count(State::Board), 2);
      EXPECT_EQ(Piece({0, 0}).State(), State::Overlay);
    }
    // Each hint places one piece or more, so 36 are enough, and the limit keeps a hint that does
    // nothing from looping forever.
    for (int hints = 0; hints < 36 && Count(State::Board) < 36; ++hints) EXPECT_TRUE(Hint());
    Settle();
    for (const PuzzlePiece* piece : puzzle->PuzzlePieces()) {
      ASSERT_THAT(piece->GetNode().Position(), IsNear(CellAt(piece->Location())));
      ASSERT_TRUE(piece->State() == State::Board && piece->GetNode().IsActiveInHierarchy());
    }
    EXPECT_FALSE(Hint());
  }
}

TEST_F(TrayToolsTest, AHintStopsWhenThePuzzleIsCleared) {
  Begin(20);
  const Future<bool> result = tray->AutoSnapToBoard();
  // Just long enough for the hint to be under way when the next puzzle replaces its pieces.
  RunFrames(2);
  Begin(6);
  RunFor(2);
  EXPECT_TRUE(result.IsDone());
  EXPECT_EQ(Count(State::Tray), 36);
  for (int index = 0; index < 36; ++index) {
    // With one row all items share a height, so a piece still pulled along by the old hint would
    // stand out.
    EXPECT_FLOAT_EQ(InTray(index).GetNode().Position().y, InTray(0).GetNode().Position().y);
  }
  EXPECT_TRUE(Player().Finish());
}

TEST_F(TrayToolsTest, AHintLeavesAHeldPieceAlone) {
  Begin(3);
  // Seven of nine go home, which leaves {1, 2} in the tray and {2, 2} for the finger.
  for (const Vec2Int& cell : Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {0, 2}}) Lay(cell, cell);
  ScriptedPlayer player = Player();
  ASSERT_TRUE(player.Grab(Piece({2, 2})));
  // With two pieces left the hint is worth two, but one of them is held, so just {1, 2} may go.
  tray->AutoSnapToBoard();
  Settle();
  EXPECT_EQ(Piece({2, 2}).GetNode().Parent(), tray->Parts().movingPiecesParent);
  player.Release();
  Settle();
  EXPECT_EQ(Piece({1, 2}).State(), State::Board);
}

TEST_F(TrayToolsTest, CleaningSendsLoosePiecesAndClustersToTheEndAlsoWhenHidden) {
  Begin();
  Lay({2, 2}, {1.5f, 3.5f});
  Lay({3, 2}, {2.5f, 3.5f});
  Lay({4, 4}, {1.5f, 1.5f});
  Lay({0, 0}, {0, 0});
  // Hides loose inner pieces, which the cleaning has to find and show again.
  puzzle->ShowAllNonCornerPiecesOnBoard(false);
  tray->ClearNoConnectPieces();
  Settle();

  const Cells order = TrayOrder();
  // The joined pair is one item, named by its lower left cell.
  EXPECT_EQ(Cells(order.end() - 2, order.end()), (Cells{{4, 4}, {2, 2}}));
  EXPECT_EQ(Count(State::Tray), 35);
  EXPECT_TRUE(Piece({3, 2}).GetNode().IsActiveSelf());
  EXPECT_TRUE(Player().Finish());
}

TEST_F(TrayToolsTest, FiltersNarrowTheTrayAndGiveBackItsOrder) {
  Begin();
  const Cells order = TrayOrder();
  tray->SortCornerPieces(true);
  // The border of six by six: four times five.
  EXPECT_EQ(TrayOrder().size(), 20u);
  tray->SortCornerPieces(false);
  EXPECT_EQ(TrayOrder(), order);

  tray->SortRegionPieces(4, 0, true);
  // A quarter of the board, three by three cells.
  EXPECT_EQ(TrayOrder().size(), 9u);
  tray->SortCornerPieces(true);
  // Both filters together leave the border cells of the upper left quarter, 3 + 3 - 1 = 5.
  EXPECT_THAT(TrayOrder(), testing::UnorderedElementsAreArray(Cells{{0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}}));
  tray->SetIsSortCornerPieces(false);
  tray->ClearRegionSort();
  EXPECT_THAT(TrayOrder(), testing::UnorderedElementsAreArray(order));
}

}  // namespace
}  // namespace tesselko
