/*
 * Checks the floating picture viewer and the theme panel by touch. The viewer tests pinch and drag
 * it, then read its scale and its centre in screen pixels. The theme tests choose swatches and
 * compare the sprites on screen with those loaded for the same index, across relaunches too.
 */
#include "framework/controls/CustomStateButton.h"
#include "play/tools/ToolsScenario.h"
#include "screens/game/tools/PuzzleThemeChangePanel.h"

namespace tesselko {
namespace {

using PictureViewerTest = ToolsScenario;

TEST_F(PictureViewerTest, MovesAndZoomsWithinItsLimitsAndLeavesTheBoardAlone) {
  StartGame();
  const Rect board = Board().PuzzleBoardWorldRect();
  Use("PictureButton");
  Shot("viewer");
  const Node& viewer = AwaitNode("PictureViewer");
  const Vec2 home = ScreenCenterOf(viewer);

  // Two fingers that land on one point must not throw it out of shape.
  Fingers().Pinch(home, 0, 200);
  EXPECT_EQ(viewer.LocalScale(), Vec2(1));
  // Fingers 1.5 times as far apart give a scale of 1.35 here, still below the upper limit that the
  // next pinch runs into.
  Fingers().Pinch(home, 200, 300);
  EXPECT_NEAR(viewer.LocalScale().x, 1.35f, 0.01f);
  // From 1.35, a spread of 2.5 times would go far beyond 1.5, so this shows the cap. The pinch
  // after it shows the floor of 1.
  Fingers().Pinch(home, 200, 500);
  EXPECT_EQ(viewer.LocalScale(), Vec2(1.5f));
  Fingers().Pinch(home, 500, 100);
  EXPECT_EQ(viewer.LocalScale(), Vec2(1));

  // The drag aims at the screen's corner. Sideways the viewer may go until its centre is on the
  // edge, but downwards it stops with its lower edge at the bottom, so the centre stays half a
  // height up. The comparison takes one pixel as one canvas unit.
  Fingers().Drag(ScreenCenterOf(viewer) + Vec2{200, 0}, {5, 5});
  EXPECT_NEAR(ScreenCenterOf(viewer).x, 0, 1);
  EXPECT_NEAR(ScreenCenterOf(viewer).y, viewer.Size().y / 2, 1);
  EXPECT_EQ(Board().PuzzleBoardWorldRect(), board);

  Use("PictureViewer/Mount/Close");
  EXPECT_FALSE(viewer.IsActiveSelf());
  EXPECT_FALSE(ToolBar().btnShowPicture->IsSelected());

  LeaveGame();
  StartGame();
  Use("PictureButton");
  // The same node serves the second game, and it must be back where it first opened.
  EXPECT_LT(glm::distance(ScreenCenterOf(viewer), home), 1);
}

// Half the pixels of the canvas's design, where a step of the fingers is two canvas units.
class SmallScreenViewerTest : public ToolsScenario {
protected:
  // GoogleTest runs the constructor before SetUp, so the size is already set by then.
  SmallScreenViewerTest() { options.size = Vec2Int{540, 960}; }
};

TEST_F(SmallScreenViewerTest, TwoFingersCarryItAsFarAsTheyGo) {
  constexpr int Pointer = 0;
  constexpr int Thumb = 1;
  constexpr Vec2 Spread{30, 0};
  constexpr Vec2 Carried{80, -40};
  StartGame();
  Use("PictureButton");
  const Node& viewer = AwaitNode("PictureViewer");
  const Vec2 start = ScreenCenterOf(viewer);

  Host().Touches().Down(Thumb, start + Spread);
  RunFrames();
  Host().Touches().Down(Pointer, start - Spread);
  RunFrames();
  // Both fingers move before the frame runs, so they stay 60 pixels apart in every frame and the
  // scale has no reason to change. Ten steps of (8, -4) make up the whole (80, -40).
  for (int step = 1; step <= 10; ++step) {
    const Vec2 middle = start + Carried * (step / 10.0f);
    Host().Touches().Move(Thumb, middle + Spread);
    Host().Touches().Move(Pointer, middle - Spread);
    RunFrames();
  }
  Host().Touches().Up(Thumb);
  Host().Touches().Up(Pointer);
  RunFrames();

  // Taking pixels for canvas units would carry the viewer only (40, -20), about 45 pixels short.
  EXPECT_LT(glm::distance(ScreenCenterOf(viewer), start + Carried), 1.5f);
  EXPECT_EQ(viewer.LocalScale(), Vec2(1));
}

class ThemesTest : public ToolsScenario {
protected:
  static PuzzleThemeChangePanel& Themes() { return *GameScreen().GetNode().GetInChildren<PuzzleThemeChangePanel>(); }
  // The background and the bar must both belong to the theme; one matching picture is not enough.
  static bool Shows(int index) {
    return Themes().imgBG->GetSprite() == Sprite::Load(fmt::format("UI/bg/Frame{}", index)) &&
           Themes().imgBarBG->GetSprite() == Sprite::Load(fmt::format("UI/barbg/Frame{}", index));
  }
  static bool IsDark() { return Themes().backBtnImage->GetSprite() == Themes().blackBackBtnSprite; }
};

TEST_F(ThemesTest, EachCanBeChosenAndTheChoiceSurvivesARelaunch) {
  StartGame();
  EXPECT_TRUE(Shows(0));
  Use("ThemeButton");
  // Theme 8 comes first so that the back button must also turn light again, and 3 comes last so
  // that the relaunch below cannot pass with the starting theme 0.
  for (const int index : {8, 1, 2, 4, 5, 6, 7, 0, 3}) {
    Use(fmt::format("Swatches/{}", index));
    EXPECT_TRUE(Shows(index)) << index;
    EXPECT_EQ(IsDark(), index == 8);
    Shot(fmt::format("theme-{}", index));
  }
  Use("ThemeView/Close");
  EXPECT_FALSE(FindActive("ThemeView"));
  EXPECT_FALSE(ToolBar().btnChangeBG->IsSelected());

  RelaunchToMainScene(Exit::Kill);
  StartGame();
  EXPECT_TRUE(Shows(3));
  Use("ThemeButton");
  EXPECT_TRUE(FindActive("Swatches/3/Mark"));
}

TEST_F(ThemesTest, AStoredIndexBeyondTheLastThemeGivesTheLast) {
  // Indexes run from 0 to 8, so 12 must come down to 8.
  Preferences::SetInt(PuzzleThemeChangePanel::SelectedThemeIndexKey, 12);
  RelaunchToMainScene();
  StartGame();
  EXPECT_TRUE(Shows(8));
}

}  // namespace
}  // namespace tesselko
