/*
 * Plays the tray by touch, from a swipe or a pull on an item to the drop on the board or back into
 * the list, along with the tutorial, the last piece and the sheet that replaces the tray.
 * Distances are in pixels of the screen, and several expectations are worked out from the finger's
 * travel. Tests that need a tutorial service or a sheet provide it before Begin, since the
 * puzzle's start already makes use of it.
 */
#include "puzzle/tray/PlayAreaTest.h"
#include "puzzle/tray/TraySheet.h"
#include "puzzle/tray/TrayTutorials.h"

namespace tesselko {
namespace {

class TrayTouchTest : public PlayAreaTest {
protected:
  // Records what the tray asks of the tutorials. The first play stays needed until the tray
  // reports it finished.
  struct Tutorials : TrayTutorials {
    bool NeedsFirstPlay() override { return needed; }
    void StartFirstPlay(const FirstPlayDemo& value) override { demo = value; }
    void FinishFirstPlay() override { needed = false; }
    void OnPuzzleInTray() override { ++returns; }

    bool needed = true;
    FirstPlayDemo demo;
    int returns = 0;
  };

  static Tutorials& ProvideTutorials() { return Provide<TrayTutorials>(std::make_unique<Tutorials>()); }
  // Gives the place of an item and not of a certain piece: once an item is lifted, the same index
  // means the one behind it.
  Vec2 OnScreen(int trayIndex) const { return ScreenCenterOf(tray->PiecesParent().Child(trayIndex)); }
};

TEST_F(TrayTouchTest, ASwipeScrollsAndOnlyItemsNearTheViewStayActive) {
  Begin();
  const Cells order = TrayOrder();
  EXPECT_FALSE(InTray(8).GetNode().IsActiveSelf());
  // The first 20 of the 780 are used up before the tray scrolls, which leaves 760. The frame it
  // runs ahead is worth 780 / 0.3 / 60, or about 43, so it ends near 803.
  Fingers().Drag(OnScreen(3), OnScreen(3) + Vec2{-780, 20});
  Settle();

  // The tray runs one frame ahead of the finger.
  EXPECT_NEAR(Scrolled(), 760 + 780 / 0.3 / 60, 2);
  EXPECT_EQ(TrayOrder(), order);
  EXPECT_FLOAT_EQ(OnScreen(3).y, OnScreen(4).y);
  EXPECT_FALSE(InTray(0).GetNode().IsActiveSelf());
  EXPECT_TRUE(InTray(8).GetNode().IsActiveSelf());
}

TEST_F(TrayTouchTest, APullLiftsThePieceAboveTheFingerAndTheGapCloses) {
  Begin();
  PuzzlePiece& piece = InTray(3);
  const Vec2 slot = OnScreen(3);
  const Vec2 grip = slot + Vec2{40, 0};
  Fingers().Press(grip);
  // Not yet enough to lift: the piece stays in the tray but rises by 40 * 1.45 = 58, faster than
  // the finger.
  Fingers().MoveTo(grip + Vec2{0, 40}, 0.1f);
  RunFor(0.3);
  EXPECT_EQ(piece.State(), State::Tray);
  EXPECT_NEAR(OnScreen(3).y, slot.y + 40 * 1.45f, 4);

  Fingers().MoveTo(grip + Vec2{0, 70});
  ASSERT_EQ(piece.State(), State::Overlay);
  Fingers().MoveTo(grip + Vec2{-400, 70}, 0.1f);
  Settle();
  // Sideways the piece has centred itself on the finger, and the 40 of the grip are gone. Upwards
  // it keeps the stretched 70 * 1.45 = 101.5 and gains 134.4, so it is held 235.9 above its slot.
  EXPECT_THAT(ScreenCenterOf(piece.GetNode()), IsNear({grip.x - 400, slot.y + 70 * 1.45f + 0.7f * 192}, 2));
  EXPECT_THAT(piece.GetNode().WorldScale(), IsNear(puzzle->GetNode().WorldScale(), 1e-6f));
  // The item behind has moved up into the slot.
  EXPECT_THAT(OnScreen(3), IsNear(slot));
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(TrayTouchTest, AScrollThatTurnsUpwardLiftsThePieceAndKeepsTheScroll) {
  Begin();
  PuzzlePiece& piece = InTray(3);
  const Vec2 start = OnScreen(3);
  Fingers().Press(start);
  // Scrolls by 280, as the first 20 are used up again.
  Fingers().MoveTo(start + Vec2{-300, 0}, 0.2f);
  Fingers().MoveTo(start + Vec2{-300, 200}, 0.2f);
  // The finger goes back by the whole 300, but the piece is lifted by now and the tray must not
  // follow.
  Fingers().MoveTo(start + Vec2{0, 600}, 0.4f);
  Fingers().Release();
  Settle();
  EXPECT_NE(piece.State(), State::Tray);
  EXPECT_NEAR(Scrolled(), 280, 1);
}

TEST_F(TrayTouchTest, APieceOrClusterDroppedOverTheTrayTakesThePlaceItIsOver) {
  Tutorials& tutorials = ProvideTutorials();
  tutorials.needed = false;
  // One row, then the first and the second of two rows.
  for (const auto& [twoRows, index] : {std::pair{false, 2}, {true, 2}, {true, 20}}) {
    UseTwoRows(twoRows);
    Begin();
    Lay({2, 2}, {1.5f, 3.5f});
    Lay({3, 2}, {2.5f, 3.5f});
    tray->RebuildPiecesLayout(/*resetScrollPosition=*/true);
    // Without the pair there are 34 items, 17 to a row, and child 19 is the third in the second
    // row. The pair makes it 35, the first row takes 18, and the same place then has index 20. In
    // the first row the index stays as it is.
    const Vec2 target = tray->PiecesParent().Child(twoRows && index > 2 ? index - 1 : index).Position();

    // Let go a little to the left of the slot, which the pair must take all the same.
    ASSERT_TRUE(Player().Carry(Piece({2, 2}), target - Vec2{0.5f, 0}));
    Settle();
    EXPECT_EQ(Piece({2, 2}).ItemNode().SiblingIndex(), index);
    EXPECT_THAT(Piece({2, 2}).ItemNode().Position(), IsNear(target));
    EXPECT_THAT(Piece({2, 2}).ItemNode().LocalScale(), IsNear({1, 1}));
    EXPECT_EQ(Count(State::Tray), 36);
  }
  // Once for each case: the return of a pair counts as one.
  EXPECT_EQ(tutorials.returns, 3);
}

TEST_F(TrayTouchTest, TakingFromTheEndOfTheListMovesNothingAbruptly) {
  Begin();
  // At the far end the list has nothing behind it, so when it gets shorter the items in view have
  // to move.
  tray->Parts().scorllRect->SetHorizontalNormalizedPosition(1);
  Settle();
  const Node& neighbour = InTray(33).GetNode();
  const Vec2 lastButOne = OnScreen(34);
  ASSERT_TRUE(Player().Grab(InTray(35)));
  for (int frame = 0; frame < 40; ++frame) {
    const Vec2 before = ScreenCenterOf(neighbour);
    RunFrames();
    // Checked from frame to frame, since a jump that is made good later would not show at the end.
    ASSERT_THAT(ScreenCenterOf(neighbour), IsNear(before, 40));
  }
  EXPECT_THAT(ScreenCenterOf(neighbour), IsNear(lastButOne, 0.1f));
}

TEST_F(TrayTouchTest, APieceCaughtWhileStillShrinkingFromAThrowIsHeldAtTheBoardsScale) {
  Begin(20);
  PuzzlePiece& piece = InTray(3);
  const Vec2 start = OnScreen(3);
  Fingers().Press(start);
  Fingers().MoveTo(start + Vec2{0, 100});
  Fingers().MoveTo(start + Vec2{0, 500});
  Fingers().Release();
  // The throw must still be changing the scale, or the catch below would prove nothing.
  ASSERT_TRUE(piece.IsScaleTweening());

  Fingers().Press(ScreenCenterOf(piece.GetNode()));
  Settle();
  // The catch has to end that animation; if it ran on, it would pull the scale away from the
  // board's.
  EXPECT_THAT(piece.GetNode().WorldScale(), IsNear(puzzle->GetNode().WorldScale(), 1e-6f));
  Fingers().Release();
  EXPECT_EQ(piece.GetNode().Parent(), &puzzle->GetNode());
}

TEST_F(TrayTouchTest, APieceThatLandsLateDoesNotJoinOneUnderTheFinger) {
  Begin();
  Lay({2, 2}, {1.5f, 3.5f});
  ScriptedPlayer player = Player();
  ASSERT_TRUE(player.Grab(Piece({3, 2})));
  // Brings the held piece exactly one cell to the right of the resting one, where the two would
  // join.
  player.Steer(Piece({3, 2}), CellAt({2.5f, 3.5f}));
  // This is the check a piece makes on landing, and it must pass over a neighbour that is still
  // held.
  EXPECT_FALSE(puzzle->CheckPuzzlePiece(&Piece({2, 2}), /*isLiveSnap=*/false));
  player.Release();
  // Letting go makes the same pair join.
  EXPECT_TRUE(Piece({2, 2}).Cluster());
}

TEST_F(TrayTouchTest, TheLastPieceShowsItsPlaceAndSnapsOnceThoughThatSwitchesInputOff) {
  Begin(3);
  for (const Vec2Int& cell : Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {0, 2}, {1, 2}}) Lay(cell, cell);
  int snaps = 0;
  puzzle->OnPuzzleSnap.Connect(listener, [&] { ++snaps; });
  // Switching the service off sends a pointer up in the middle of the snap, and that must not lead
  // to a second one.
  Piece({2, 2}).OnSnappedToPuzzleBoard.Connect(listener, [&](auto&, auto) { input->SetServiceEnabled(false); });

  ScriptedPlayer player = Player();
  ASSERT_TRUE(player.Grab(Piece({2, 2})));
  Settle();
  Shot("last-piece");
  EXPECT_THAT(AwaitNode("LastPieceTargetPreview").Position(), IsNear(CellAt({2, 2})));
  EXPECT_TRUE(FindActive("LastPieceBoardDimmer"));

  // The finger is not lifted: the last piece snaps as soon as it is near enough.
  player.Steer(Piece({2, 2}), CellAt({2, 2}));
  Settle();
  EXPECT_EQ(snaps, 1);
  EXPECT_THAT(Piece({2, 2}).GetNode().Position(), IsNear(CellAt({2, 2})));
  EXPECT_FALSE(FindActive("LastPieceTargetPreview") || FindActive("LastPieceBoardDimmer"));
}

TEST_F(TrayTouchTest, TheFirstGameStartsTheTutorialAndTheFirstTouchEndsIt) {
  const Tutorials& tutorials = ProvideTutorials();
  Begin();
  ASSERT_EQ(tutorials.demo.pieces.size(), 2u);
  for (const int x : {0, 1}) {
    // The first place goes to some other piece, so the two for the tutorial stand at 1 and 2.
    EXPECT_EQ(InTray(x + 1).Location(), Vec2Int(x, 0));
    EXPECT_THAT(tutorials.demo.pieces[x]->Position(), IsNear(InTray(x + 1).GetNode().Position()));
    EXPECT_THAT(tutorials.demo.cellPositions[x], IsNear(CellAt(Vec2(x, 0))));
  }
  // A tap that moves nothing is enough to end it.
  Fingers().Tap(OnScreen(1));
  EXPECT_FALSE(tutorials.needed);
}

TEST_F(TrayTouchTest, TheSelectButtonSwapsTheTrayForTheSheetUnlessAPieceIsHeld) {
  struct Sheet : Component, TraySheet {
    void Bind(PuzzlePiecesPanel&, Puzzle&) override {}
    void RefreshItems() override { ++refreshes; }
    int refreshes = 0;
  };
  Node& node = area.root->AddChild("Sheet");
  const Sheet& sheet = node.Add<Sheet>();
  node.SetActive(false);
  // Set before Begin, with the sheet still inactive, so that opening it is what makes it appear.
  tray->SetSelectPuzzleView(node);
  Begin();
  Shot("select-button");

  Fingers().Press(OnScreen(1));
  // The finger is on an item, so the request has to be refused.
  tray->OpenSelectPuzzleView();
  EXPECT_FALSE(node.IsActiveSelf());
  Fingers().Release();

  Tap("SelectButton");
  EXPECT_TRUE(node.IsActiveSelf() && !tray->GetNode().IsActiveSelf());
  tray->OpenSelectPuzzleView();
  // Opening a sheet that is already open must not refresh it again.
  EXPECT_EQ(sheet.refreshes, 1);
}

}  // namespace
}  // namespace tesselko
