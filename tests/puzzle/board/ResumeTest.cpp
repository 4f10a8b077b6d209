/*
 * Checks that a game survives being saved, killed and loaded again, and that a damaged save still
 * yields a full set of pieces. Tests bring a board into some state, save it, and compare what the
 * board holds after a new Begin with the loaded data. The comparison goes by piece state, position
 * and cluster, with the tray order looked at separately.
 */
#include <climits>

#include "BoardTest.h"
#include "puzzle/board/SaveRunningGame.h"
#include "saves/GameState.h"

namespace tesselko {
namespace {

using enum PuzzlePieceState;

class Resume : public BoardTest {
protected:
  // Plays a whole restart. The picture is released before the relaunch, and the save service is
  // started again before the save is read. The board is begun with side 5, so a test must have
  // used that side as well.
  void SaveKillAndResume() {
    SaveGameService::SaveGame(*puzzle, 0);
    picture = nullptr;
    Relaunch(Exit::Kill);
    SaveGameService::Init();
    // A resumed game is never dealt again.
    GameState::SetCurrentGameType(GameType::FinalTouch);
    Begin(5, SaveGameService::LoadSavedGameData("1001"));
  }

  // Everything about each piece but its place in the tray, which the tray restores.
  std::map<int, std::string> Describe() const {
    // Keyed by row times 5 plus column, which is unique only on boards five cells wide: cell {4,
    // 0} is 4 and {0, 1} is 5. Groups are sets, so the order of pieces within a cluster makes no
    // difference, and positions are compared to two decimals.
    std::map<int, std::string> pieces;
    for (PuzzlePiece* piece : puzzle->PuzzlePieces()) {
      std::set<int> group;
      for (const PuzzlePiece* member : piece->GetClusterPieces()) group.insert(member->IndexY() * 5 + member->IndexX());
      const Vec2 at = piece->State() == Tray ? Vec2() : piece->GetNode().LocalPosition();
      pieces[piece->IndexY() * 5 + piece->IndexX()] =
          fmt::format("state {} at {:.2f},{:.2f} with {}", static_cast<int>(piece->State()), at.x, at.y,
                      testing::PrintToString(group));
    }
    return pieces;
  }

  bool IsWithinReach(Vec2Int cell) const {
    // A piece is within reach when no shift is needed to bring it into the piece area.
    return glm::length(puzzle->ShiftIntoPieceArea(Piece(cell).GetNode().Position())) < 1e-3f;
  }
};

// Mixes four situations: three pieces snapped to their cells, a loose cluster of three, a pair put
// in the tray as one cluster, and a single loose piece.
TEST_F(Resume, AHalfDoneGameComesBackExactly) {
  Begin(5);
  for (const Vec2Int& cell : {Vec2Int{0, 0}, {1, 0}, {1, 1}}) Drop(cell);
  for (const Vec2Int& cell : {Vec2Int{2, 2}, {3, 2}, {3, 3}}) Drop(cell, {-0.6f, 1.3f});
  for (const Vec2Int& cell : {Vec2Int{0, 4}, {1, 4}}) Drop(cell, {0.5f, -0.5f});
  Drop({4, 0}, {0.7f, -1.1f});
  RunFor(60);
  Piece({0, 4}).Cluster()->SetPiecesState(Tray);
  const auto before = Describe();

  SaveKillAndResume();
  EXPECT_EQ(Describe(), before);
  // The clock is in milliseconds, so the 60 seconds played before the save must be carried over.
  EXPECT_NEAR(puzzle->GetTotalGameTime(), 60'000, 200);
  // Placed pieces lie beneath loose ones and take no touches, and both must hold again after
  // loading.
  EXPECT_LT(Piece({1, 1}).GetNode().SiblingIndex(), Piece({4, 0}).GetNode().SiblingIndex());
  EXPECT_FALSE(Piece({1, 1}).touchArea->RaycastTarget());
}

// The dragged piece and the cluster's wrapper hang under a layer outside the scaled view, so their
// local positions there are not board positions. The save has to express them in the board's
// space.
TEST_F(Resume, PiecesSavedInMidDragComeBackWithinReach) {
  Begin(5);
  Node& dragLayer = view->Parent()->AddChild("DragLayer").SetAnchoredPosition({300, -700});
  Lay({0, 0}, {1.5f, 0.5f}).GetNode().SetParent(dragLayer);
  for (const Vec2Int& cell : {Vec2Int{2, 2}, {3, 2}}) Drop(cell, {0.5f, 0.5f});
  PuzzlePieceCluster& cluster = *Piece({2, 2}).Cluster();
  cluster.CreateClusterWrapper();
  // Over the tray, and not yet grown to its full size.
  cluster.Wrapper()->SetParent(dragLayer);
  cluster.Wrapper()->SetAnchoredPosition({}).SetLocalScale(1.0f);

  SaveKillAndResume();
  EXPECT_THAT(Offset({0, 0}), IsNear({1.5f, 0.5f}));
  // One reachable piece is enough, because a cluster moves as a whole. The equal offsets show that
  // the pair stayed joined.
  EXPECT_TRUE(IsWithinReach({2, 2}) || IsWithinReach({3, 2}));
  EXPECT_THAT(Offset({2, 2}), IsNear(Offset({3, 2})));
}

TEST_F(Resume, SavingDuringASetUpKeepsTheOldSave) {
  Begin(5);
  Drop({0, 0});
  SaveGameService::SaveGame(*puzzle, 4);
  // Initialize is called without waiting, so the next save falls in the middle of the set-up. The
  // earlier save, with its single piece off the tray, must still be there.
  puzzle->Initialize(Cut(5), picture, SaveGameService::LoadSavedGameData("1001"), CellSize);
  SaveGameService::SaveGame(*puzzle, 0);
  EXPECT_EQ(SaveGameService::LoadSavedGameData("1001")->data.size(), 1u);
}

TEST_F(Resume, AnAbsurdSaveLosesNoPiece) {
  log.Expect("Fake save file located, please clear it 1001");
  const auto nonsense = static_cast<PuzzlePieceState>(77);
  // Mixes infinite-looking and NaN positions, an unknown state, a cell off the board, extreme
  // numbers, and cell {1, 1} both as placed and in the tray. Piece {2, 1} is not listed at all.
  Begin(3, std::make_shared<SavedGameData>(
               SavedGameData{.puzzleId = "1001",
                             .saveTime = LLONG_MAX,
                             .autoSnapCount = INT_MIN,
                             .data = {{{3e38f, -3e38f}, {0, 0}, Overlay, {}, INT_MAX},
                                      {{NAN, 0}, {1, 0}, Overlay, {}, INT_MAX},
                                      {{1e9f, 0}, {2, 0}, Overlay, static_cast<PuzzlePieceDirection>(-4), INT_MIN},
                                      {{}, {0, 1}, nonsense, {}, 2},
                                      {{}, {1, 1}, Board, {}, 5},
                                      {{}, {9, -9}, Board, {}, -1}},
                             .trayData = {{{}, {1, 1}, {}, -1, 0},
                                          {{}, {0, 2}, {}, INT_MAX, 40},
                                          {{}, {2, 2}, {}, -1, -7},
                                          {{}, {1, 2}, {}, INT_MAX, 41}}}));

  EXPECT_EQ(Count(Board), 1);
  EXPECT_EQ(Count(Overlay), 3);
  EXPECT_TRUE(IsWithinReach({0, 0}) || IsWithinReach({1, 0}));
  EXPECT_TRUE(IsWithinReach({2, 0}));
  EXPECT_EQ(puzzle->Clusters().size(), 2u);
  // Both pairs carry the group number INT_MAX, one pair on the table and one in the tray. They
  // must become two clusters, not one of four.
  EXPECT_NE(Piece({0, 0}).Cluster(), Piece({0, 2}).Cluster());
  EXPECT_TRUE(puzzle->HasFreeSnap());
  EXPECT_GT(puzzle->GetTotalGameTime(), 0);

  std::vector<std::pair<int, int>> tray;
  for (const auto& record : puzzle->GetSavedGameData()->trayData) {
    tray.emplace_back(puzzle->GetPuzzleData()->IndexOf(record.boardLocation), record.indexInTray);
  }
  // Slots are closed up by rank: -7 becomes 0, and the cluster saved at 40 and 41 shares slot 1.
  // Behind them come cell {0, 1}, whose state was unknown, and the unlisted {2, 1}, as slots 2 and
  // 3.
  EXPECT_EQ(tray, (std::vector<std::pair<int, int>>{{6, 1}, {8, 0}, {7, 1}, {3, 2}, {5, 3}}));
}

}  // namespace
}  // namespace tesselko
