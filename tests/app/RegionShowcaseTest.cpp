/*
 * Plays one region of a puzzle in the showcase scene, from picking it to being moved on to the
 * next. The counts in the tray are the main evidence: a region has 16 pieces, and the tray shows
 * what the current focus and filter let through. Each step builds on the board the previous one
 * left, so their order matters.
 */
#include "app/Launch.h"
#include "engine/core/Screen.h"
#include "framework/controls/CustomStateButton.h"
#include "player/ScriptedPlayer.h"
#include "screens/game/tools/PuzzleToolBar.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

class RegionShowcaseTest : public HostTest {
protected:
  void OnLaunch() override {
    log.Allow("Native touch relay disabled");
    Launch({.scene = "showcase"});
  }

  static int TrayCount() { return ScriptedPlayer::FindTray()->PiecesParent().ChildCount(); }
};

TEST_F(RegionShowcaseTest, ARegionIsPickedFocusedAndCompleted) {
  Tap("Chips/Regions");
  Tap("StartRegions");
  AwaitNode("RegionPicker");
  RunFor(0.5);
  Shot("region-picker");
  const Puzzle& puzzle = *ScriptedPlayer::FindPuzzle();
  const PuzzleToolBar& toolBar = *AwaitNode("TopGroup").Get<PuzzleToolBar>();
  const float unfocusedSize = puzzle.PuzzlePieceWorldSize();
  EXPECT_FALSE(FindActive("TurnOff"));

  Tap("areaBtn_2");
  RunFor(3);
  Shot("region-focused");
  // The tray now offers this region's pieces alone, and the pieces are drawn larger than before
  // the focus.
  EXPECT_EQ(TrayCount(), 16);
  EXPECT_GT(puzzle.PuzzlePieceWorldSize(), unfocusedSize);
  EXPECT_NEAR(puzzle.GetRegionBoardRect(4, 1).Center().x, 0, puzzle.PuzzlePieceWorldSize() / 2);

  // The edge filter lets go when this region's share of the border is placed.
  Tap("EdgeButton");
  // Of the 16 pieces 7 lie on the border, as in a 4 by 4 corner: 4 + 4 - 1.
  EXPECT_EQ(TrayCount(), 7);
  ScriptedPlayer player{Host()};
  ASSERT_TRUE(player.Place(7));
  RunFor(1);
  EXPECT_FALSE(toolBar.btnSort->IsSelected());
  // The other 9 of the 16 complete the region, after which the tool bar is expected to go on to
  // region 3 by itself.
  ASSERT_TRUE(player.Place(9));
  RunFor(3);
  Shot("region-next");
  EXPECT_EQ(toolBar.CurrentRegionIndex(), 3);
  EXPECT_EQ(TrayCount(), 16);

  Tap("OpenPicker");
  Tap("areaBtn_2");
  Shot("region-picker-again");
  EXPECT_TRUE(FindActive("areaBtn_2/Finished"));
  // Tapping a finished region leaves the current one unchanged.
  EXPECT_EQ(toolBar.CurrentRegionIndex(), 3);
  Tap("TurnOff");
  RunFor(1);
  // Without a focus the tray holds the pieces of the three regions still to be done: 64 - 16 = 48.
  EXPECT_EQ(TrayCount(), 48);
  EXPECT_FLOAT_EQ(puzzle.PuzzlePieceWorldSize(), unfocusedSize);
}

}  // namespace
}  // namespace tesselko
