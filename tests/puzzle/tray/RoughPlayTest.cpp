/*
 * Plays long runs of random actions and then checks that the puzzle is still whole and can be
 * finished. The seed decides every choice, so a failing run can be repeated from the number in its
 * trace. Actions follow one another without waiting for animations; only at the end is there time
 * for everything to land before the pieces are examined one by one.
 */
#include "engine/core/Random.h"
#include "puzzle/tray/PlayAreaTest.h"

namespace tesselko {
namespace {

// Throws, catches, tools and resizes in any order, most of them before the last animation has ended.
class RoughPlayTest : public PlayAreaTest {
protected:
  void DoSomething(Random& random) {
    // The upper end is left out, so six of the 24 numbers have an action of their own and the
    // other 18 throw a piece.
    switch (random.Range(0, 24)) {
      case 0:
        tray->AutoSnapToBoard();
        break;
      case 1:
        tray->ClearNoConnectPieces();
        break;
      case 2:
        tray->SortCornerPieces(!tray->IsSortCornerPieces());
        break;
      case 3:
        Fingers().Pinch({540, 1200}, random.Range(200.f, 500.f), random.Range(100.f, 500.f), 0.05f);
        break;
      case 4:
        Fingers().Fling({540, 330}, {random.Range(0.f, 1080.f), 330});
        break;
      case 5:
        Resize(random);
        break;
      default:
        Throw(random);
    }
    // With 0 frames the next action meets this one's animations at their very start.
    RunFrames(random.Range(0, 12));
  }

  void Resize(Random& random) { Host().Resize({random.Range(900, 1400), random.Range(1800, 2800)}); }

  // Mostly aimed half a cell beside the piece's own, where its neighbours end up too.
  void Throw(Random& random) {
    const PuzzlePiece& piece = *puzzle->PuzzlePieces()[random.Range(0, puzzle->GetPiecesCount())];
    // Half the time it is one of the first four items in the tray, if there are that many.
    const PuzzlePiece& seen =
        tray->PiecesParent().ChildCount() > 3 && random.Value() < 0.5f ? InTray(random.Range(0, 4)) : piece;
    Vec2 finger = ScreenCenterOf(seen.GetNode());
    const Vec2 target = random.Value() < 0.2f ? Screen::ToWorld({500, 300}) : CellAt(Vec2(seen.Location()) + 0.5f);
    Fingers().Press(finger);
    // Straight up first, so that a piece in the tray is lifted and the tray is not scrolled.
    Fingers().MoveTo(finger += Vec2{0, 300});
    for (int steps = random.Range(0, 12); steps > 0; --steps) {
      // Each step covers 0.6 of what is left, measured from the piece and not the finger, because
      // the piece may run ahead of it. With no steps the piece is thrown as soon as it is lifted.
      Fingers().MoveTo(finger += (target - seen.GetNode().Position()) * Screen::PixelsPerWorldUnit() * 0.6f);
      if (random.Value() < 0.01f) Resize(random);
    }
    Fingers().Release();
  }

  void ExpectInOrder(PuzzlePiece& piece) const {
    SCOPED_TRACE(piece.GetNode().Path());
    const Node& item = piece.ItemNode();
    ASSERT_THAT(item.LocalScale(), IsNear({1, 1}));
    // A piece belongs either to the tray's list or directly to the puzzle; one left under another
    // parent was lost on the way.
    if (piece.State() == State::Tray) {
      ASSERT_EQ(item.Parent(), &tray->PiecesParent());
    } else {
      ASSERT_EQ(piece.GetNode().Parent(), &puzzle->GetNode());
      ASSERT_TRUE(piece.GetNode().IsActiveSelf());
    }
    if (piece.State() == State::Board) ASSERT_THAT(piece.GetNode().Position(), IsNear(CellAt(piece.Location())));
    for (const PuzzlePiece* member : piece.GetClusterPieces()) {
      ASSERT_EQ(member->State(), piece.State());
      // Neighbouring cells are 150 apart in the puzzle's own units, so a member one cell to the
      // right must be 150 to the right.
      ASSERT_THAT(member->GetNode().LocalPosition() - piece.GetNode().LocalPosition(),
                  IsNear(Vec2(member->Location() - piece.Location()) * 150.0f, 1));
    }
  }
};

TEST_F(RoughPlayTest, LeavesAPuzzleThatIsInOrderAndCanBeFinished) {
  for (int seed = 0; seed < 24 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed);
    // Taken with the next line, 24 seeds play both numbers of rows with both game types, each
    // pairing at least four times.
    UseTwoRows(seed % 2 == 0);
    GameState::SetCurrentGameType(seed % 3 == 0 ? GameType::BlockFit : GameType::NormalGame);
    Begin(5);
    for (int step = 0; step < 60; ++step) DoSomething(random);
    // The last action may have left the filter on, and the tray must hold all its items for the
    // checks.
    tray->SortCornerPieces(false);
    RunFor(3);

    for (PuzzlePiece* piece : puzzle->PuzzlePieces()) ExpectInOrder(*piece);
    EXPECT_TRUE(Player().Finish());
  }
}

}  // namespace
}  // namespace tesselko
