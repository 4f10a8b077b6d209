/*
 * Changes the window size during a game, between games and during a tutorial, and checks that the
 * board, the loose pieces and the finger end up where the new shape puts them. The fixture's
 * Resize tells the host the new size and lets a tenth of a second of play pass before anything is
 * measured. Board and Room read the live puzzle on each call, so a comparison made after a resize
 * uses the new rectangles. ExpectFitted and Holds turn those rectangles into the checks that the
 * tests share.
 */
#include "play/game/GameScreenTest.h"
#include "progress/tutorials/NewbeeManager.h"
#include "saves/Settings.h"
#include "screens/game/completion/GameOverView.h"

namespace tesselko {
namespace {

constexpr Vec2Int Landscape{1600, 900};
constexpr Vec2Int Slim{540, 1400};
constexpr Vec2Int Square{800, 800};

class ResizeTest : public GameScreenTest {
protected:
  void Resize(Vec2Int size) {
    Host().Resize(size);
    RunFor(0.1);
  }

  static Puzzle& Board() { return *GameScreen().puzzle; }
  static Rect Room() { return Board().puzzleCenterPoint->WorldRect(); }
  static bool Holds(const Rect& outer, const Rect& inner) {
    // The overlap is as large as the inner rectangle only when all of it lies inside the outer
    // one. The tolerance takes up float rounding.
    return glm::distance(outer.Intersection(inner).Size(), inner.Size()) < 1e-3f;
  }

  // The whole board, with half a cell to spare on the tighter axis.
  static void ExpectFitted() {
    const Rect board = Board().PuzzleBoardWorldRect();
    EXPECT_LT(glm::distance(board.Center(), Room().Center()), 1e-3f);
    // Half a cell on either side adds up to one piece size. The board's width stands for its
    // height too, so this holds for square boards.
    EXPECT_NEAR(board.width + Board().PuzzlePieceWorldSize(), std::min(Room().width, Room().height), 1e-3f);
    EXPECT_TRUE(Holds(Screen::WorldRect(), Room()));
    EXPECT_LT(glm::distance(Settings::PuzzleSettings::PuzzlePanelRect().Size(), Screen::WorldRect().Size()), 1e-3f);
  }
};

TEST_F(ResizeTest, AGameFollowsTheWindowThroughAnyShapeWithEveryPieceInReach) {
  StartGame();
  ASSERT_TRUE(Player().Place(6));
  Fingers().Pinch(Screen::FromWorld(Room().Center()), 200, 400);
  Resize(Landscape);
  ExpectFitted();

  // A cluster and a piece, out at the sides where a slim window has no room for them.
  const float cell = Board().PuzzlePieceWorldSize();
  const PieceList loose{Board().PieceOf({2, 2}), Board().PieceOf({3, 2}), Board().PieceOf({3, 3})};
  ASSERT_TRUE(Player().Carry(*loose[0], Room().PointAt({0.05f, 0.5f})));
  RunFor(0.5);
  // {3, 2} belongs one cell to the right of {2, 2}, so dropping it there joins the two. {3, 3}
  // goes to the other side and stays loose.
  ASSERT_TRUE(Player().Carry(*loose[1], loose[0]->GetNode().Position() + Vec2{cell, 0}));
  ASSERT_TRUE(Player().Carry(*loose[2], Room().PointAt({0.95f, 0.8f})));
  RunFor(0.5);
  ASSERT_EQ(loose[0]->GetClusterPieces().size(), 2u);
  Shot("resize-landscape");

  for (const Vec2Int& size : {Slim, Square, Vec2Int{2400, 300}}) {
    Resize(size);
    Shot(fmt::format("resize-{}x{}", size.x, size.y));
    ExpectFitted();
    for (const PuzzlePiece* piece : loose) EXPECT_TRUE(Holds(Room(), piece->GetNode().WorldRect()));
    // Local positions are compared because distances in the world may change with the window,
    // while neighbours in a cluster must stay one piece apart on the board.
    EXPECT_NEAR(loose[1]->GetNode().LocalPosition().x - loose[0]->GetNode().LocalPosition().x,
                Board().PuzzlePieceRectSize(), 0.01f);
    for (const Node* item : GameScreen().puzzlePiecesPanel->PiecesParent().Children()) {
      if (Screen::WorldRect().Contains(item->Position())) EXPECT_TRUE(item->IsActiveSelf());
    }
  }

  Resize(Slim);
  ASSERT_TRUE(Player().Finish());
  RunFor(SequenceTime);
  ClaimReward();
  for (const Vec2Int& size : {Landscape, Slim}) {
    Resize(size);
    Shot(fmt::format("resize-finished-{}x{}", size.x, size.y));
    EXPECT_TRUE(Holds(Screen::WorldRect(), Board().PuzzleBoardWorldRect()));
    EXPECT_GT(Board().PuzzleBoardWorldRect().y, GameScreen().gameOverView->GetNode().WorldRect().YMax());
  }
}

TEST_F(ResizeTest, TheNextGameFitsAWindowThatWasResizedAtHome) {
  StartGame();
  LeaveGame();
  Resize(Landscape);
  StartGame();
  RunFor(1);
  ExpectFitted();
  EXPECT_TRUE(Player().Place(2));
}

class ResizeInTutorialTest : public ResizeTest {
protected:
  // The flag is set in the constructor because gtest runs SetUp after it.
  ResizeInTutorialTest() { withTutorials = true; }
};

TEST_F(ResizeInTutorialTest, TheDemonstrationCarriesItsPieceToWhereTheCellIsNow) {
  StartGame();
  RunFor(1);
  Resize(Landscape);
  const Node& finger = NewbeeManager::Instance()->Step3Finger();
  // The cell's position is asked for again on each poll, so a finger still heading for the old
  // place does not pass.
  EXPECT_TRUE(
      RunUntil([&] { return glm::distance(finger.Position(), Board().GetPiecesPositionByIndexPos(0, 0)) < 0.01f; }));
}

}  // namespace
}  // namespace tesselko
