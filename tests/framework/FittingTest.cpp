/*
 * Tests the components that fit the interface to screens, safe areas and text. Each test builds a
 * small node tree, sets the screen or the content, and compares the resulting sizes and positions
 * with numbers worked out from the layout. Most fitters do their work while frames run, so a check
 * without RunFrames before it would see the old layout. The grid is the exception and answers at
 * once to Build and to a new width.
 */
#include "engine/ui/Canvas.h"
#include "framework/layout/CanvasAutoFit.h"
#include "framework/layout/CanvasSaveArea.h"
#include "framework/layout/FitUtils.h"
#include "framework/layout/ManualGridLayoutController.h"
#include "framework/layout/SaveAreaAutoFit.h"
#include "framework/layout/SaveButtomAreaAutoFit.h"
#include "framework/layout/TextContentSizeAdjust.h"
#include "framework/layout/TopSafeAreaAdapter.h"
#include "framework/layout/UITextWidthSizeFitter.h"
#include "framework/menu/MenuController.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using FittingTest = HostTest;

TEST_F(FittingTest, SevenInchesMakeATablet) {
  // The diagonals are about 6.6 inches at 400 dpi and 12.6 at 240 dpi, on either side of seven.
  // With a dpi of 0 no size in inches can be found, and the device counts as a phone with two
  // columns.
  for (const auto& [metrics, columns] : {std::pair{ScreenMetrics{.size = {1080, 2400}, .dpi = 400}, 2},
                                         {{.size = {1600, 2560}, .dpi = 240}, 3},
                                         {{.size = {1600, 2560}, .dpi = 0}, 2}}) {
    Screen::SetMetrics(metrics);
    FitUtils::ChackPhoneType();
    EXPECT_EQ(FitUtils::picCount(), columns) << metrics.dpi;
  }
}

TEST_F(FittingTest, TheGridScalesPooledItemsToItsColumns) {
  Node& view = AddCanvas().AddChild("View").SetSize({1080, 1000});
  Node& content = view.AddChild("Content");
  auto& grid = view.Add<ManualGridLayoutController>();
  grid.scrollViewport = view;
  grid.content = content;
  grid.itemTemplate = {"Item", [](Node&) {}};
  grid.Build(std::vector<int>(8));
  // The second Build reuses the eight items of the first: three are bound to names and the other
  // five stay as inactive children.
  grid.Build(std::vector<std::string>{"a", "b", "c"}, [](Node& item, const std::string& name) { item.SetName(name); });

  EXPECT_EQ(content.ChildCount(), 8);
  EXPECT_FALSE(content.Child(3).IsActiveSelf());
  // Item "c" has index 2 and opens the second row of two columns. The numbers fit a margin of 32
  // and a row step of 528: 32 + 528 = 560, and 32 + 2 * 528 = 1088 for the content's height.
  EXPECT_EQ(content.Find("c")->AnchoredPosition(), Vec2(32, -560));
  EXPECT_EQ(content.Find("c")->LocalScale().x, 0.96875f);
  EXPECT_EQ(content.Size().y, 1088);

  view.SetWidth(40);
  // Too narrow a view still gets a small positive scale, never zero or a negative one that would
  // mirror the items.
  EXPECT_EQ(grid.CurrentScale(), 0.001f);
}

TEST_F(FittingTest, ACanvasAlwaysShowsItsWholeReferenceSize) {
  Node& canvas = AddCanvas();
  canvas.AddChild("Content");
  canvas.Add<CanvasAutoFit>();
  canvas.Add<MenuController>();
  // The smaller ratio to the 1080x1920 reference wins. For 1536x2048 these are 1.422 and 1.067, so
  // the canvas measures 1536/1.067 = 1440 by 1920 units.
  for (const auto& [screen, units] : {std::pair{Vec2Int{540, 1200}, Vec2{1080, 2400}}, {{1536, 2048}, {1440, 1920}}}) {
    Host().Resize(screen);
    RunFrames(4);
    EXPECT_LT(glm::distance(canvas.Size(), units), 0.01f);
    EXPECT_EQ(MenuController::CanvasSizeDelta(), canvas.Size());
  }
}

TEST_F(FittingTest, EachSafeAreaFitterAvoidsItsOwnSides) {
  options.unsafeInsets = {.left = 27, .bottom = 60, .right = 54, .top = 120};
  // The new insets count from the next launch, so the canvas is built after it.
  Relaunch();
  Node& canvas = AddCanvas();
  canvas.AddChild("All").Stretch().Add<CanvasSaveArea>();
  canvas.AddChild("Vertical").Stretch().Add<SaveAreaAutoFit>();
  canvas.AddChild("Bottom").Stretch().Add<SaveButtomAreaAutoFit>();
  canvas.AddChild("Top").SetAnchoredPosition({5, -10}).Add<TopSafeAreaAdapter>();
  RunFrames();
  // From 1080x1920, the full fitter takes 27 + 54 off the width and 120 + 60 off the height. The
  // next two leave the width alone, and the last keeps its size but moves down by 120 from its own
  // -10.
  EXPECT_LT(glm::distance(canvas.Child(0).Size(), Vec2(999, 1740)), 0.01f);
  EXPECT_LT(glm::distance(canvas.Child(1).Size(), Vec2(1080, 1740)), 0.01f);
  EXPECT_LT(glm::distance(canvas.Child(2).Size(), Vec2(1080, 1860)), 0.01f);
  EXPECT_EQ(canvas.Child(3).AnchoredPosition(), Vec2(5, -130));
}

TEST_F(FittingTest, WidthsFollowTheirText) {
  Node& plate = AddCanvas().AddChild("Plate");
  plate.Add<TextContentSizeAdjust>();
  Text& text = plate.AddChild("Label").Add<Text>("1");
  text.GetNode().Add<UITextWidthSizeFitter>(6.0f);
  RunFrames();
  // Changing the text after a first frame shows that widths are followed, not just measured once.
  // The plate adds 20 to the preferred width, the label's own fitter the 6 it was given.
  text.SetText("1 000 000 000");
  RunFrames();
  EXPECT_EQ(plate.Size(), Vec2(text.PreferredWidth() + 20, 100));
  EXPECT_EQ(text.GetNode().Size().x, text.PreferredWidth() + 6);

  log.Expect("No Text component found!");
  plate.AddChild("Empty").Add<TextContentSizeAdjust>();
  RunFrames(2);
}

}  // namespace
}  // namespace tesselko
