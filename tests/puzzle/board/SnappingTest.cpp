/*
 * Checks when a dropped piece snaps to the board or to its neighbours, and what follows for
 * clusters, events and drawing order. The fixture begins a board of 25 pieces before each test.
 * Pieces are then dropped at offsets in cells, chosen just inside or outside the reach of a snap,
 * and time is run on where a slide has to finish.
 */
#include "BoardTest.h"
#include "engine/core/Screen.h"

namespace tesselko {
namespace {

using enum PuzzlePieceState;
using testing::ElementsAre;

// Far enough from every cell not to snap to the board.
constexpr Vec2 Astray{0.5f, 0.5f};

class Snapping : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    Begin(5);
  }

  // Drops in the order given, so each cell after the first should adjoin an earlier one. The wait
  // lets the slides into line come to rest.
  void Join(std::initializer_list<Vec2Int> cells, Vec2 offset = Astray) {
    for (const Vec2Int& cell : cells) Drop(cell, offset);
    RunFor(0.3);
  }
};

// The offsets close in on two limits: a drop reaches about 0.3 of a cell, CanSnapPuzzlePiece about
// 0.24. Nearness alone is not enough, as the inner piece {2, 2} fails on its very own cell until a
// neighbour is placed or free snap is on.
TEST_F(Snapping, APieceNeedsToBeNearAndToHaveSomethingToHoldOnTo) {
  EXPECT_FALSE(Drop({0, 2}, {0.31f, 0}));
  EXPECT_FALSE(puzzle->CanSnapPuzzlePiece(&Lay({0, 2}, {0.25f, 0})));
  EXPECT_TRUE(puzzle->CanSnapPuzzlePiece(&Lay({0, 2}, {0.23f, 0})));
  EXPECT_FALSE(Drop({2, 2}));
  EXPECT_TRUE(Drop({0, 2}, {0.29f, 0}));
  RunFor(0.3);
  EXPECT_THAT(Offset({0, 2}), IsNear({}));

  // Beside a placed piece an inner one snaps, but only when it is let go.
  EXPECT_FALSE(puzzle->CheckPuzzlePiece(&Lay({1, 2}), true));
  EXPECT_TRUE(Drop({1, 2}));

  EXPECT_FALSE(Drop({3, 3}));
  puzzle->SetFreeSnapEnabled(true);
  EXPECT_TRUE(Drop({3, 3}));
}

TEST_F(Snapping, TheLastFivePiecesSnapFromFartherAway) {
  // Leaves out indices 0 to 5, so six pieces remain and 0.44 is still too far. Placing {0, 1}
  // makes it five, and the reach grows to about 0.45.
  for (int index = 6; index < 25; ++index) Place({index % 5, index / 5});
  EXPECT_TRUE(puzzle->IsAnySideAllCornerPiecesOnBoard());
  EXPECT_FALSE(Drop({0, 0}, {0.44f, 0}));
  Place({0, 1});
  EXPECT_FALSE(Drop({0, 0}, {0.46f, 0}));
  EXPECT_TRUE(Drop({0, 0}, {0.44f, 0}));

  // The bottom row still lacks its last piece, so the border is not finished until {4, 0} goes
  // down.
  for (const int x : {1, 2, 3}) Drop({x, 0});
  EXPECT_FALSE(puzzle->IsAllCornerFinished());
  Drop({4, 0});
  EXPECT_TRUE(puzzle->IsAllCornerFinished());
}

TEST_F(Snapping, EventsComeInOrderAndTheFlashPasses) {
  std::vector<std::string> heard;
  const auto note = [&](auto& signal, std::string name) {
    // The name is copied into the handler because the parameter is gone when the signal fires,
    // while the list outlives it.
    signal.Connect(listener, [&heard, name](auto&&...) { heard.push_back(name); });
  };
  note(Piece({0, 0}).OnSnappedToPuzzleBoard, "piece");
  note(Piece({0, 0}).OnSnappedToPuzzleBoardAnimFinish, "landed");
  note(puzzle->OnPuzzleOnBoard, "on board");
  note(puzzle->OnPuzzleAllConerFill, "border");
  note(puzzle->OnPuzzlePieceBoardStateChanged, "state");
  note(puzzle->OnPieceSnep, "tutorial");
  note(puzzle->OnPuzzleSnapConfirmed, "confirmed");
  note(puzzle->OnPuzzleSnap, "snap");
  const auto flash = [&](Vec2Int cell) { return Piece(cell).RenderTarget().GetMaterial()->GetFloat("_FlashAmount"); };

  // Placing from a save raises none of the board's events noted here: three pieces go down, yet
  // each name is heard once.
  Place({1, 1});
  Place({2, 2});
  Drop({0, 0}, {0.1f, 0});
  RunFor(0.15);
  EXPECT_GT(flash({1, 1}), 0.3f);
  EXPECT_EQ(flash({2, 2}), 0);
  RunFor(0.4);
  // After the flash the piece is back on the material it shares with the others.
  EXPECT_EQ(Piece({1, 1}).RenderTarget().GetMaterial(), Piece({2, 2}).RenderTarget().GetMaterial());
  EXPECT_THAT(heard, ElementsAre("piece", "on board", "border", "state", "tutorial", "confirmed", "snap", "landed"));
}

// The middle piece lies 0.15 off the left group and about 0.18 off the right, within reach of
// both. The switched-off {2, 0} must not join, so the cluster has 2 + 2 + 1 pieces, and of the two
// former clusters one is removed.
TEST_F(Snapping, OneDropJoinsTheGroupsOnBothSides) {
  Join({{1, 1}, {1, 2}});
  Join({{3, 1}, {3, 2}}, Astray + Vec2(0.1f, 0));
  Lay({2, 0}, Astray).GetNode().SetActive(false);
  int removed = 0;
  puzzle->OnClusterRemoved.Connect(listener, [&](PuzzlePieceCluster&) { ++removed; });

  ASSERT_TRUE(Drop({2, 1}, Astray + Vec2(0, 0.15f)));
  // No touches are taken while the piece slides into line.
  EXPECT_FALSE(Piece({2, 1}).touchArea->RaycastTarget());
  RunFor(0.3);
  EXPECT_EQ(removed, 1);
  ASSERT_EQ(puzzle->Clusters().size(), 1u);
  EXPECT_EQ(Piece({2, 1}).GetClusterPieces().size(), 5u);
  for (const PuzzlePiece* piece : Piece({2, 1}).GetClusterPieces()) {
    EXPECT_THAT(Offset(piece->Location()), IsNear(Offset({2, 1})));
    EXPECT_TRUE(piece->touchArea->RaycastTarget());
  }
}

TEST_F(Snapping, AReleasedPiecePullsItsOwnNeighboursOntoTheBoard) {
  constexpr Vec2 Near{0.2f, 0};
  Join({{1, 1}, {2, 1}}, Near);
  Join({{1, 3}, {2, 3}}, Near);

  // With true, as during a drag, the piece snaps alone and its neighbours stay loose. The released
  // {0, 1} takes {1, 1} and {2, 1} along, making 1 + 3 placed.
  EXPECT_TRUE(puzzle->CheckPuzzlePiece(&Lay({0, 3}, Near), true));
  EXPECT_EQ(Count(Board), 1);
  EXPECT_TRUE(Drop({0, 1}, Near));
  EXPECT_EQ(Count(Board), 4);
  EXPECT_EQ(Piece({2, 1}).Cluster(), nullptr);
  EXPECT_EQ(puzzle->Clusters().size(), 1u);
  EXPECT_LT(Piece({2, 1}).GetNode().SiblingIndex(), puzzle->imgPuzzleFinal->GetNode().SiblingIndex());
}

TEST_F(Snapping, AProxyCarriesItsClusterWithoutDisturbingIt) {
  Join({{1, 1}, {2, 1}});
  // Picked up while the last piece is still sliding into line.
  Drop({3, 1}, Astray + Vec2(0.2f, 0));
  PuzzlePieceCluster& cluster = *Piece({1, 1}).Cluster();
  // Without a proxy the move has no effect on a piece in a cluster.
  Piece({1, 1}).MoveTo({});
  EXPECT_THAT(Offset({1, 1}), IsNear(Astray));

  cluster.CreateClusterWrapper();
  // The cluster is three cells long and one high.
  EXPECT_FLOAT_EQ(cluster.GetInPuzzleScale(), 3);
  EXPECT_THAT(cluster.Max() - cluster.Min(), IsNear(Vec2(3, 1) * puzzle->PuzzlePieceWorldSize()));
  Piece({1, 1}).Move({0, puzzle->PuzzlePieceWorldSize()});
  RunFor(0.3);
  cluster.DestroyWrapper();
  for (const PuzzlePiece* piece : cluster.PuzzlePieces()) {
    // This includes {3, 1}, which was still 0.2 off when picked up: it must end in line with the
    // rest, one cell higher.
    EXPECT_THAT(Offset(piece->Location()), IsNear(Astray + Vec2(0, 1)));
    EXPECT_THAT(piece->GetNode().LocalScale(), IsNear({1, 1}));
    EXPECT_EQ(piece->GetNode().Parent(), &puzzle->GetNode());
  }
}

TEST_F(Snapping, APieceDroppedOutsideSlidesBackWithItsCluster) {
  // Six cells to the left is beyond the screen's edge. The piece comes back just far enough for
  // its left side to touch that edge, keeps its height, and its partner moves by the same amount.
  Join({{1, 1}, {2, 1}}, {-6, 0.5f});
  Piece({1, 1}).CheckAndMoveToBounds();
  RunFor(0.3);
  EXPECT_NEAR(Piece({1, 1}).GetNode().WorldRect().x, Screen::WorldRect().x, 1e-3f);
  EXPECT_THAT(Offset({2, 1}), IsNear({Offset({1, 1}).x, 0.5f}));
}

TEST_F(Snapping, TheEdgeToolHidesOnlyGroupsWithoutABorderPiece) {
  // The inner {1, 1} stays visible because {0, 1} in its group is a border piece, while {2, 3} is
  // alone and inside.
  Join({{0, 1}, {1, 1}});
  Join({{2, 3}});
  puzzle->ShowAllNonCornerPiecesOnBoard(false);
  EXPECT_TRUE(Piece({1, 1}).GetNode().IsActiveSelf());
  EXPECT_FALSE(Piece({2, 3}).GetNode().IsActiveSelf());
  puzzle->ShowAllNonCornerPiecesOnBoard(true);
  EXPECT_TRUE(Piece({2, 3}).GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace tesselko
