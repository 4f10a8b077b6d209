/*
 * Checks lists and grids that show many rows with few nodes by reusing those that leave the view.
 * Build makes a list whose provider picks a template by index and then calls onProvide, the hook
 * through which a test can count, throw or change the list in the middle of a fill.
 * ExpectViewIsTiled holds the rules that must be true after any movement. Further tests add tree
 * headers, snapping pages and a grid on top of the same reuse.
 */
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/lists/ListSnap.h"
#include "engine/ui/lists/RecycledGrid.h"
#include "engine/ui/lists/RecycledList.h"
#include "engine/ui/lists/TreeRows.h"
#include "support/HostTest.h"

namespace engine {
namespace {

constexpr float ViewHeight = 1920;
// Far down the list a float holds positions only this well.
constexpr float Tolerance = 1;

// A full-screen list, a unit to a pixel, in which every seventh row is tall.
class RecycledListTest : public HostTest {
protected:
  void Build(int count) {
    list = AddCanvas().AddChild("List").Stretch().Add<RecycledList>(AxisY);
    list->AddTemplate({"Short", [](Node& row) { row.SetHeight(100); }});
    list->AddTemplate({"Tall", [](Node& row) { row.SetHeight(400); }});
    list->Init(count, *list, [this](int index) {
      ListItem& row = list->NewItem(index % 7 == 0 ? "Tall" : "Short");
      // Lets the tests recognise a row by its index.
      row.itemId = index;
      // Called after the item has been taken but before it is returned, so an exception here
      // interrupts the list with an item in hand.
      onProvide(index);
      return &row;
    });
  }

  // From the top of the screen.
  static float TopOf(const ListItem* row) { return ViewHeight - Screen::FromWorld(row->GetNode().WorldRect().Max()).y; }
  static float BottomOf(const ListItem* row) { return TopOf(row) + row->GetNode().Size().y; }

  // Shown rows must cover the screen from top to bottom, have consecutive indices and touch one
  // another. Nodes that are kept for reuse must be inactive, so the active ones equal the shown
  // ones.
  void ExpectViewIsTiled() const {
    const auto rows = list->ShownRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(TopOf(rows.front()), Tolerance);
    EXPECT_GE(BottomOf(rows.back()), ViewHeight - Tolerance);
    for (std::size_t i = 1; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i]->itemId, rows[i - 1]->itemId + 1);
      EXPECT_NEAR(TopOf(rows[i]), BottomOf(rows[i - 1]), Tolerance);
    }
    const auto nodes = list->Scroll().Content()->Children();
    EXPECT_EQ(std::ranges::count_if(nodes, &Node::IsActiveSelf), std::ssize(rows));
    // Seven rows take 400 + 6 * 100 = 1000 units, so a screen of 1920 shows about fourteen; the
    // rest is room for spare nodes.
    EXPECT_LT(nodes.size(), 30u);
  }

  Handle<RecycledList> list;
  std::function<void(int)> onProvide = [](int) {};
};

TEST_F(RecycledListTest, TenThousandRowsNeedOnlyAScreenfulOfNodes) {
  // Ten thousand rows are about 1.43 million units long, where neighbouring floats lie 0.125
  // apart.
  Build(10'000);
  for (int fling = 0; fling < 5; ++fling) {
    Fingers().Fling({500, 200}, {500, 1700});
    // Checked on every frame of the glide, not only where it ends.
    for (int frame = 0; frame < 30; ++frame, RunFrames()) ExpectViewIsTiled();
  }
  EXPECT_GT(list->RowAt(0), 150);

  list->MoveTo(5000, 300);
  EXPECT_NEAR(TopOf(list->ShownRow(5000)), 300, Tolerance);
  ExpectViewIsTiled();

  // The last row cannot reach the top, since nothing follows it, so it rests on the bottom edge.
  list->MoveTo(9999);
  RunFor(1);
  EXPECT_NEAR(BottomOf(list->ShownRow(9999)), ViewHeight, Tolerance);
  EXPECT_NEAR(list->Scroll().VerticalNormalizedPosition(), 0, 1e-5f);
  ExpectViewIsTiled();
}

TEST_F(RecycledListTest, RowsStayUnderTheFingerWhileThoseAboveAreMeasured) {
  Build(1000);
  list->MoveTo(500);
  Fingers().Press({500, 1800});
  // Uses up the drag threshold first, so that from here on the list moves exactly as far as the
  // finger.
  Fingers().MoveTo({500, 1800 - EventSystem::DragThreshold()});
  for (float pulled = 100; pulled < 1700; pulled += 100) {
    Fingers().MoveTo({500, 1800 - EventSystem::DragThreshold() - pulled});
    // Each step brings rows in from above, some of them 400 tall and others 100. Whatever their
    // heights turn out to be, row 500 must not jump.
    ASSERT_NEAR(TopOf(list->ShownRow(500)), pulled, Tolerance);
  }
}

TEST_F(RecycledListTest, ANewCountKeepsTheViewAndItsNodesUnlessTheListEndsBeforeIt) {
  Build(200);
  list->MoveTo(100, -30);
  const auto before = list->ShownRows();
  int provided = 0;
  onProvide = [&](int) { ++provided; };
  list->SetRowCount(400);
  EXPECT_EQ(list->ShownRows(), before);
  // Each shown row is provided again exactly once, in the node it already had.
  EXPECT_EQ(provided, std::ssize(before));
  EXPECT_NEAR(TopOf(list->ShownRow(100)), -30, Tolerance);

  // Three rows take 400 + 100 + 100 = 600 units, less than the view, so the list goes back to its
  // top.
  list->SetRowCount(3);
  EXPECT_NEAR(TopOf(list->ShownRow(0)), 0, Tolerance);
  list->SetRowCount(0);
  // Moving to a row of an empty list must do no harm.
  list->MoveTo(5);
  RunFrames();
  EXPECT_TRUE(list->ShownRows().empty());
}

TEST_F(RecycledListTest, SurvivesAProviderThatThrowsOrChangesTheCount) {
  Build(100);
  onProvide = [](int index) {
    if (index == 3) throw std::runtime_error{"No such picture"};
  };
  EXPECT_THROW(list->Refresh(), std::runtime_error);
  onProvide = [this](int index) {
    // The check on the count makes this happen once; otherwise each fill would set the count
    // again.
    if (index == 8 && list->RowCount() == 100) list->SetRowCount(50);
  };
  RunFrames();
  // A position far past the end gives the last row, here 49 of the new 50.
  EXPECT_EQ(list->RowAt(1e6f), 49);
  ExpectViewIsTiled();
}

TEST_F(RecycledListTest, AHeaderSticksUntilTheEndOfItsGroupPushesItOut) {
  // One row stands before the groups. Group 0 has its header in row 1 and items in rows 2 to 5,
  // the closed group 1 has only row 6, and group 2 has its header in row 7 and items up to row 47.
  TreeRows tree{1};
  tree.AddGroup(4);
  tree.AddGroup(9, false);
  tree.AddGroup(40);
  EXPECT_EQ(tree.PlaceOf(0), std::nullopt);
  EXPECT_EQ(tree.PlaceOf(5), (TreeRows::Place{0, 3}));
  EXPECT_EQ(tree.PlaceOf(7), (TreeRows::Place{2, std::nullopt}));
  EXPECT_EQ(tree.PlaceOf(tree.RowCount()), std::nullopt);
  Build(tree.RowCount());

  struct Case {
    int row;
    float distance;
    int group;
    float pushedBy;
  };
  // A header sticks only once it has left the top, so distance 0 gives none and -1 gives group 0.
  // With row 6 at 30, only 30 of the header's 100 units fit above it, so it is pushed by 70. The
  // closed group never gets a sticky header.
  for (const Case& c :
       {Case{0, -10, -1, 0}, {1, 0, -1, 0}, {1, -1, 0, 0}, {6, 30, 0, 70}, {6, -10, -1, 0}, {20, 0, 2, 0}}) {
    list->MoveTo(c.row, c.distance);
    const auto header = tree.FindStickyHeader(*list, 100).value_or(TreeRows::StickyHeader{-1});
    EXPECT_EQ(header.group, c.group) << c.row;
    EXPECT_NEAR(header.pushedBy, c.pushedBy, 0.01f) << c.row;
  }
}

TEST_F(RecycledListTest, SnappingPagesComeToRestOnTheNearestOrTheChosenOne) {
  list = AddCanvas().AddChild("Pages").Stretch().Add<RecycledList>(AxisX);
  list->AddTemplate({"Page", [](Node& page) { page.SetWidth(1080); }});
  list->Init(1000, *list, [this](int) { return &list->NewItem("Page"); });
  auto& snap = list->GetNode().Add<ListSnap>();
  int nearest = -1;
  snap.onNearestChanged.Connect(snap, [&](int row) { nearest = row; });
  // The position is compared exactly: a page must come to rest on the edge, not just near it.
  const auto expectRestOn = [&](int page) {
    RunFor(1.5);
    EXPECT_EQ(nearest, page);
    EXPECT_EQ(list->RowStart(page), 0);
  };

  list->MoveTo(900);
  // Moves by less than half the page width of 1080, so the page slides back; the next drag goes
  // past half and moves on by one.
  Fingers().Drag({900, 500}, {500, 500});
  expectRestOn(900);
  Fingers().Drag({900, 500}, {200, 500});
  expectRestOn(901);

  // A target chosen as the drag ends wins over the nearest page, so the fling from 901 ends on
  // 900.
  list->Scroll().onEndDrag.Connect(snap, [&] { snap.SetTarget(snap.NearestRow() - 1); });
  Fingers().Fling({200, 500}, {400, 500});
  expectRestOn(900);

  snap.SetTarget(901);
  // Moving the list directly drops the target set just before.
  list->MoveTo(4);
  expectRestOn(4);
}

TEST_F(RecycledListTest, AGridShowsOnlyTheCellsInView) {
  auto& grid =
      AddCanvas().AddChild("Grid").Stretch().Add<RecycledGrid>(RecycledGridOptions{.columns = 3, .cellHeight = 192});
  grid.AddTemplate({"Cell", [](Node&) {}});
  grid.Init(10'000, grid, [&](int, int, int) { return &grid.NewItem("Cell"); });
  grid.Scroll().SetVerticalNormalizedPosition(0);
  RunFrames();
  const ListItem* last = grid.ShownCells().back();
  // 9999 is divisible by 3, so the last cell stands alone in the first column, whose middle is
  // 1080 / 3 / 2 = 180.
  EXPECT_EQ(last->Index(), 9999);
  EXPECT_NEAR(BottomOf(last), ViewHeight, Tolerance);
  EXPECT_NEAR(ScreenCenterOf(last->GetNode()).x, 180, Tolerance);
  // Ten rows of 192 fill the screen, and one more may be partly in view: 11 * 3 = 33.
  EXPECT_LE(grid.Scroll().Content()->ChildCount(), 33);

  grid.SetCellCount(4);
  EXPECT_EQ(grid.ShownCells().size(), 4u);
}

}  // namespace
}  // namespace engine
