/*
 * Checks the positions and sizes that layout components give to the children of a box. AddBox
 * makes a box on a canvas, and PlaceOf turns a child's rectangle into distances from the box's top
 * left corner, so results read like a drawing. Each test builds a layout, lets it settle, changes
 * a size, a text or a child and checks the result after the next frame.
 */
#include "engine/ui/Text.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "support/HostTest.h"

namespace engine {
namespace {

class LayoutTest : public HostTest {
protected:
  // Its own space has the origin at its top left.
  static Node& AddBox(Vec2 size) { return AddCanvas().AddChild("Box").Place({0, 1}, {}, size); }

  // From the parent's top left, y down.
  static Vec4 PlaceOf(const Node& node) {
    // Starts from the rectangle's own corner rather than the pivot, so children with different
    // pivots compare alike. The parent's origin must be at its top left.
    const Vec2 corner = node.LocalPosition() + node.LocalRect().PointAt({0, 1});
    return {corner.x, -corner.y, node.Size()};
  }
};

TEST_F(LayoutTest, ARowKeepsUpWithItsChildren) {
  Node& row = AddBox({1000, 200});
  row.Add<LinearLayout>(AxisX, LinearLayoutOptions{.padding = Insets::All(10), .spacing = 20, .alignment = {0, 1}});
  // Left out of the row: the first child still begins at the padding.
  row.AddChild("Background").Add<LayoutElement>().SetIgnored();
  Node& first = row.AddChild("First");
  Node& gap = row.AddChild("Gap");
  // The gap takes the width left over, which pushes the last child to 1000 - 10 - 100 = 890.
  gap.Add<LayoutElement>().SetFlex(1);
  Node& last = row.AddChild("Last").SetPivot({1, 0});
  RunFrames();
  EXPECT_EQ(PlaceOf(first), Vec4(10, 10, 100, 100));
  EXPECT_EQ(PlaceOf(last), Vec4(890, 10, 100, 100));

  first.SetWidth(300);
  RunFrames();
  // Starts at 10 + 300 + 20 = 330 and ends 20 before the last child at 890, so it is 540 wide.
  EXPECT_EQ(PlaceOf(gap), Vec4(330, 10, 540, 100));

  // An inactive child gives up its spacing as well as its width, so the last one moves to 330.
  gap.SetActive(false);
  RunFrames();
  EXPECT_EQ(PlaceOf(last), Vec4(330, 10, 100, 100));
}

TEST_F(LayoutTest, ASqueezedTextWrapsAndItsCardGrowsInTheSameFrame) {
  Node& card = AddBox({600, 0});
  card.Add<LinearLayout>(AxisY, LinearLayoutOptions{.widths = ChildSize::Fill, .heights = ChildSize::Preferred});
  card.Add<ContentSizeFitter>(FitAxes::Height);
  Node& row = card.AddChild("Row");
  row.Add<LinearLayout>(AxisX, LinearLayoutOptions{.widths = ChildSize::Preferred, .heights = ChildSize::Preferred});
  row.AddChild("Icon").Add<LayoutElement>().SetPreferredWidth(80).SetPreferredHeight(80);
  Text& text = row.AddChild("Text").Add<Text>("Short");
  // Lays out without waiting for a frame. The short text is lower than the icon, so the icon's 80
  // sets the height.
  Layout::Rebuild(card);
  EXPECT_EQ(card.Size().y, 80);

  // Settles the first layout, so that the new text has a single frame to reach the card.
  RunFrames();
  text.SetText("A text that is a good deal too long for one line of this card, or indeed for two of them");
  RunFrames();
  EXPECT_EQ(row.Child(0).Size(), Vec2(80, 80));
  // The icon keeps its 80 and the text gets 600 - 80. The text's height depends on this width, and
  // the card's height on the text's.
  EXPECT_NEAR(text.GetNode().Size().x, 520, 0.01f);
  EXPECT_GT(card.Size().y, 120);
  EXPECT_EQ(card.Size().y, text.PreferredHeight());
}

TEST_F(LayoutTest, AGridTakesTheColumnsThatFit) {
  Node& grid = AddBox({340, 0});
  grid.Add<GridLayout>(GridLayoutOptions{.cellSize = {100, 50}, .spacing = {20, 10}});
  grid.Add<ContentSizeFitter>(FitAxes::Height);
  for (int i = 0; i < 5; ++i) grid.AddChild("Cell");
  RunFrames();
  // Three columns need 3 * 100 + 2 * 20 = 340 and just fit. The fifth cell is then second in the
  // second row, and two rows take 2 * 50 + 10 = 110.
  EXPECT_EQ(PlaceOf(grid.Child(4)), Vec4(120, 60, 100, 50));
  EXPECT_EQ(grid.Size().y, 110);

  grid.SetWidth(300);
  RunFrames();
  // Two columns take 220 of the 300, and the remaining 80 is split between both sides, hence x =
  // 40. The fifth cell opens a third row at 2 * 60 = 120.
  EXPECT_EQ(PlaceOf(grid.Child(4)), Vec4(40, 120, 100, 50));
  EXPECT_EQ(grid.Size().y, 170);
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent) {
  Node& box = AddBox({400, 400});
  box.AddChild("Inside").Add<AspectRatioFitter>(AspectFit::InsideParent, 2.0f);
  box.AddChild("Cover").Add<AspectRatioFitter>(AspectFit::CoverParent, 2.0f);
  RunFrames();
  box.SetSize({600, 500});
  RunFrames();
  // At a ratio of 2, the full width of 600 gives a height of 300, which fits inside; covering
  // needs the full height of 500 and so a width of 1000.
  EXPECT_EQ(box.Child(0).Size(), Vec2(600, 300));
  EXPECT_EQ(box.Child(1).Size(), Vec2(1000, 500));
}

}  // namespace
}  // namespace engine
