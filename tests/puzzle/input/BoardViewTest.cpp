/*
 * Plays fingers over the board and checks where its view ends up after a fit, a pinch, a pan, a
 * move to a region and the drawing back on completion. The fixture reads the scale and position
 * straight from the panel's node, so the result of a gesture is measured and not the calls behind
 * it. Settle and RunFor let the view come to rest before exact positions are compared.
 */
#include "puzzle/tray/PlayAreaTest.h"

namespace tesselko {
namespace {

class BoardViewTest : public PlayAreaTest {
protected:
  Node& View() const { return area.puzzlePanel->GetNode(); }
  // Measured against the panel's smallest zoom, so 1 means fully drawn back on a screen of any
  // size.
  float Zoom() const { return View().LocalScale().x / area.puzzlePanel->MiniZoom(); }
  Vec2 Middle() const { return ScreenCenterOf(*puzzle->puzzleCenterPoint); }
};

TEST_F(BoardViewTest, TheBoardFitsAboveTheTrayOnEveryScreen) {
  for (const Vec2Int& screen : {Vec2Int{1080, 1920}, {1080, 2400}, {1536, 2048}}) {
    for (const bool twoRows : {false, true}) {
      Host().Resize(screen);
      RunFrames();
      UseTwoRows(twoRows);
      Begin(8);
      const Rect board = puzzle->PuzzleBoardWorldRect();
      const Rect room = puzzle->puzzleCenterPoint->WorldRect();
      EXPECT_THAT(board.Center(), IsNear(room.Center()));
      // Eight cells get the room of nine, which leaves half a cell free at either end of the
      // shorter side.
      EXPECT_NEAR(board.width * 9 / 8, std::min(room.width, room.height), 1e-3f);
      EXPECT_GT(board.y, tray->GetNode().WorldRect().YMax());
    }
  }
}

TEST_F(BoardViewTest, APinchZoomsAboutTheFingersAndAPanStaysWithinTheBoard) {
  Begin();
  const Vec2 home = View().AnchoredPosition();
  Fingers().Drag(Middle(), Middle() + Vec2{200, 100});
  Fingers().Pinch({540, 520}, 100, 300);
  EXPECT_EQ(View().AnchoredPosition(), home);
  EXPECT_EQ(Zoom(), 1);

  const Vec2 spot = CellAt({2, 3});
  // Fingers going from 200 to 400 apart double the zoom, and the cell between them must stay where
  // it was.
  Fingers().Pinch(Screen::FromWorld(spot), 200, 400);
  Settle();
  EXPECT_NEAR(Zoom(), 2, 1e-3f);
  EXPECT_THAT(CellAt({2, 3}), IsNear(spot));

  // Three strokes ask for more than the view has to spare, so it stops with its lower left corner
  // where it was before the zoom.
  for (int stroke = 0; stroke < 3; ++stroke) Fingers().Drag(Middle(), Middle() + Vec2{400, 400});
  EXPECT_THAT(View().WorldRect().Min(), IsNear(area.puzzlePanel->OriginalWorldRect().Min()));
  // Six times the distance on a zoom of 2 would give 12; the limit is 3.
  Fingers().Pinch(Middle(), 100, 600);
  Settle();
  EXPECT_NEAR(Zoom(), 3, 1e-3f);

  // Pieces are taken up at the zoom, and a finger on one never pans.
  const Vec2 zoomedIn = View().AnchoredPosition();
  ASSERT_TRUE(Player().Carry(Piece({4, 4}), Screen::ToWorld(Middle())));
  ASSERT_TRUE(Player().Carry(Piece({4, 4}), Screen::ToWorld(Middle() + Vec2{-200, 0})));
  EXPECT_THAT(Piece({4, 4}).GetNode().LocalScale(), IsNear({1, 1}));
  EXPECT_EQ(View().AnchoredPosition(), zoomedIn);
  EXPECT_TRUE(Player().Finish());
}

TEST_F(BoardViewTest, ARegionIsBroughtIntoViewAndCompletionDrawsBackUntilTheNextPuzzle) {
  Begin(20);
  for (const int region : {0, 3}) {
    area.puzzlePanel->FocusRegion(4, region, 0.45f);
    RunFor(2.3);
    const Rect shown = puzzle->GetRegionBoardRect(4, region);
    EXPECT_NEAR(shown.width, puzzle->puzzleCenterPoint->WorldRect().width * 0.9f, 1e-3f);
    EXPECT_THAT(shown.Intersection(puzzle->puzzleCenterPoint->WorldRect()).Size(), IsNear(shown.Size()));
  }

  area.puzzlePanel->PuzzleComplete();
  RunFor(1.5);
  Fingers().Pinch(Middle(), 200, 400);
  EXPECT_NEAR(Zoom(), 1, 1e-4f);

  // The closing moves of one puzzle must not reach the next.
  area.puzzlePanel->PuzzleComplete();
  Begin(6);
  Fingers().Pinch(Middle(), 200, 400);
  // As long as the drawing back was given above: a leftover one would have taken the zoom from 2
  // to 1 by now.
  RunFor(1.5);
  EXPECT_NEAR(Zoom(), 2, 1e-3f);
}

}  // namespace
}  // namespace tesselko
