/*
 * Plays games from the first piece to the last with a scripted player and compares pieces,
 * clusters and tray with what the rules of the game demand. The parameterised suite covers the
 * game types with one and two tray rows. The resumed games take a board in mid-play, begin again
 * from its saved data and hold the result against values noted beforehand. Type and row count are
 * set before Begin, since that call starts the game.
 */
#include "puzzle/tray/PlayAreaTest.h"

namespace tesselko {
namespace {

struct Game {
  GameType type = GameType::NormalGame;
  int side = 6;
  const char* name = "";
};

class WholeGameTest : public PlayAreaTest, public testing::WithParamInterface<std::tuple<Game, bool>> {};

TEST_P(WholeGameTest, IsFinishedByTouchAlone) {
  const auto [game, twoRows] = GetParam();
  const std::string name = fmt::format("{}-{}", game.name, twoRows ? "two-rows" : "one-row");
  GameState::SetCurrentGameType(game.type);
  UseTwoRows(twoRows);
  // Set for the other game types too, and before Begin like the type and the rows.
  puzzle->missingPieces = 7;
  Begin(game.side);
  EXPECT_EQ(tray->GetNode().IsActiveSelf(), game.type != GameType::PieceHunter);

  // A third of the pieces not yet on the board, so pieces a game starts with are left out of the
  // count. With 36 pieces and none placed that is 12, which leaves a mixed board and tray for the
  // picture.
  ASSERT_TRUE(Player().Place((puzzle->GetPiecesCount() - Count(State::Board)) / 3));
  Settle();
  Shot(name);
  ASSERT_TRUE(Player().Finish());
  Settle();

  // A finished game has to leave nothing behind in the tray or under way, and below, no piece that
  // is off its cell, still scaled or hidden.
  EXPECT_EQ(tray->PiecesParent().ChildCount(), 0);
  EXPECT_FALSE(tray->HasMoveingPiece());
  for (const PuzzlePiece* piece : puzzle->PuzzlePieces()) {
    ASSERT_EQ(piece->State(), State::Board);
    ASSERT_THAT(piece->GetNode().Position(), IsNear(CellAt(piece->Location())));
    ASSERT_THAT(piece->GetNode().LocalScale(), IsNear({1, 1}));
    ASSERT_TRUE(piece->GetNode().IsActiveInHierarchy());
  }
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGameTest,
                         testing::Combine(testing::Values(Game{GameType::NormalGame, 6, "Normal36"},
                                                          Game{GameType::NormalGame, 20, "Normal400"},
                                                          Game{GameType::FinalTouch, 8, "FinalTouch"},
                                                          Game{GameType::BlockFit, 8, "BlockFit"},
                                                          Game{GameType::PieceHunter, 8, "PieceHunter"}),
                                          testing::Bool()),
                         [](const auto& info) {
                           // The test framework wants unique names of letters and digits, hence
                           // "Normal36TwoRows" without a dash. The std::string is needed because
                           // two character pointers cannot be added.
                           return std::get<0>(info.param).name +
                                  std::string{std::get<1>(info.param) ? "TwoRows" : "OneRow"};
                         });

using ResumedGameTest = PlayAreaTest;

TEST_F(ResumedGameTest, HalfAGameComesBackExactlyFromItsFileWithClustersOnTheBoardAndInTheTray) {
  for (const bool twoRows : {false, true}) {
    UseTwoRows(twoRows);
    Begin(8);
    // The upper half is placed; the rest is played with below it, too far from its cells to snap.
    for (int y = 7; y >= 4; --y) {
      for (int x = 0; x < 8; ++x) ASSERT_TRUE(Player().CarryHome(Piece({x, y})));
    }
    // Both pieces are shifted by the same (1.5, 0.5), so they stay neighbours and join.
    // ClearNoConnectPieces then moves this pair to the tray, which is why three clusters are
    // counted below but two of them on the board.
    Lay({3, 1}, {4.5f, 1.5f});
    Lay({3, 2}, {4.5f, 2.5f});
    tray->ClearNoConnectPieces();
    Settle();
    // One shift for the three cells keeps them in formation: {4, 1} lands at (1.5, 0.6) and {5, 1}
    // at (2.5, 0.6).
    for (const Vec2Int& cell : {Vec2Int{4, 1}, {5, 1}, {5, 2}}) Lay(cell, Vec2(cell) + Vec2{-2.5f, -0.4f});
    for (const Vec2Int& cell : {Vec2Int{1, 1}, {1, 2}}) Lay(cell, Vec2(cell) + Vec2{4.5f, 0.3f});
    Lay({6, 2}, {0.4f, 2.4f});
    ASSERT_EQ(Count(State::Board), 32);
    ASSERT_EQ(puzzle->GetNoConnectClustersOnBoard().size(), 2u);
    ASSERT_EQ(puzzle->Clusters().size(), 3u);

    // Noted as plain values before the save, because Relaunch and the second Begin replace the
    // pieces they came from.
    const Cells order = TrayOrder();
    std::vector<std::tuple<Vec2Int, State, Vec2, std::size_t>> pieces;
    for (PuzzlePiece* piece : puzzle->PuzzlePieces()) {
      pieces.emplace_back(piece->Location(), piece->State(), piece->GetNode().Position(),
                          piece->GetClusterPieces().size());
    }
    SaveGameService::SaveGame(*puzzle, 50);

    Relaunch(Exit::Kill);
    SaveGameService::Init();
    const auto save = SaveGameService::LoadSavedGameData("1001");
    ASSERT_TRUE(save);
    UseTwoRows(twoRows);
    Begin(8, *save);
    EXPECT_EQ(TrayOrder(), order);
    for (const auto& [cell, state, position, groupSize] : pieces) {
      EXPECT_EQ(Piece(cell).State(), state);
      EXPECT_EQ(Piece(cell).GetClusterPieces().size(), groupSize);
      // Pieces in the tray are compared by their order above, not by position.
      if (state != State::Tray) EXPECT_THAT(Piece(cell).GetNode().Position(), IsNear(position));
    }
    EXPECT_TRUE(Player().Finish());
  }
}

TEST_F(ResumedGameTest, LosesNoPieceToAMissingRecordOrADragUnderWay) {
  Begin();
  // A copy, as the piece itself belongs to the game that is about to be replaced.
  const Vec2Int unrecorded = InTray(0).Location();
  PuzzlePiece& held = Piece({2, 2});
  ScriptedPlayer player = Player();
  ASSERT_TRUE(player.Grab(held));
  SavedGameData save = SaveGameService::Capture(*puzzle, 0);
  std::erase_if(save.trayData, [&](const auto& record) { return record.boardLocation == unrecorded; });

  // The finger is still down as the board is taken over by the resumed game.
  Begin(6, save);
  // Taken before the old finger moves and lets go, so that the check below shows whether that late
  // release still shifts the new piece.
  const Vec2 resumedAt = Piece({2, 2}).GetNode().Position();
  Fingers().MoveTo({540, 1500});
  player.Release();
  Settle();

  EXPECT_THAT(Piece({2, 2}).GetNode().Position(), IsNear(resumedAt));
  EXPECT_TRUE(puzzle->puzzlePieceContainer->WorldRect().Contains(resumedAt));
  // A piece without a record is not dropped but joins the end of the tray, although it was first
  // there before.
  EXPECT_EQ(TrayOrder().back(), unrecorded);
  EXPECT_TRUE(player.Finish());
}

}  // namespace
}  // namespace tesselko
