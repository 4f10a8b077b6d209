/*
 * Plays finger and wheel input against three scroll views and checks where their content comes to
 * rest. The drags are built from exact steps and distances, so the expected positions can be
 * worked out by hand.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/lists/RecycledList.h"
#include "framework/controls/CenterItemScrollRect.h"
#include "framework/controls/NestedScrollRect.h"
#include "framework/controls/ResampledScrollRect.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using ScrollViewsTest = HostTest;

TEST_F(ScrollViewsTest, AResampledDragIsCarriedOneFrameAheadAndFlingsFaster) {
  auto& scroll = AddCanvas().AddChild("Tray").Stretch().Add<ResampledScrollRect>();
  const Node& content = scroll.MakeContent().SetWidth(20'000);
  // 600 units a second, for longer than the samples last.
  const auto dragSteadily = [&] {
    Fingers().Press({900, 500});
    // Steps of 10 at 600 units a second are one sixtieth of a second each.
    for (float x = 890; x >= 600; x -= 10) Fingers().MoveTo({x, 500});
  };

  dragSteadily();
  const float atLastTouch = content.AnchoredPosition().x;
  RunFrames(10);
  // Once the finger is still, the content settles one 10-unit step further left than the last move
  // had put it.
  EXPECT_NEAR(content.AnchoredPosition().x, atLastTouch - 10, 0.01f);
  Fingers().Release();
  EXPECT_EQ(scroll.Velocity().x, 0) << "the finger had come to rest";

  dragSteadily();
  Fingers().Release();
  // Let go in motion, 600 units a second become about 750, negative because the drag goes left.
  EXPECT_NEAR(scroll.Velocity().x, -750, 30);
}

TEST_F(ScrollViewsTest, TheCountStripRestsOnOneOfSixPositions) {
  Node& strip = AddCanvas().AddChild("Strip").Stretch();
  auto& scroll = strip.Add<ScrollRect>(AxisX);
  // With 1000 units to scroll, a drag of 480 reaches 0.48 and rests at 0.4, while 550 reaches 0.55
  // and rests at 0.6.
  scroll.MakeContent().SetWidth(1080 + 1000);
  auto& centring = strip.Add<CenterItemScrollRect>();

  for (const auto& [dragged, rest] : {std::pair{480.0f, 0.4f}, {550.0f, 0.6f}, {-600.0f, 0.0f}}) {
    // The drag cuts this glide short.
    centring.SetCenterItem(5);
    Fingers().Press({dragged > 0 ? 900 : 100, 500});
    // One unit past the threshold starts the drag. The content is then put back to zero, so that
    // only the distance in the table counts.
    const Vec2 start{(dragged > 0 ? 900 : 100) - std::copysign(EventSystem::DragThreshold() + 1, dragged), 500};
    Fingers().MoveTo(start);
    scroll.ShiftContent(-scroll.Content()->AnchoredPosition());
    Fingers().MoveTo(start - Vec2{dragged, 0}, 0.2f);
    RunFor(0.2);
    Fingers().Release();
    RunFor(1);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), rest, 1e-4f) << dragged;
  }

  EventSystem::Get().SendWheel({500, 500}, -1);
  EventSystem::Get().SendWheel({500, 500}, -1);
  RunFor(1);
  // The last drag rested at 0, so two wheel steps make two positions of 0.2, though the second
  // came before the first had glided home.
  EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.4f, 1e-4f);
}

TEST_F(ScrollViewsTest, AStripLeavesVerticalDragsToItsListEvenWhenItsRowIsRecycled) {
  auto& list = AddCanvas().AddChild("List").Stretch().Add<RecycledList>(AxisY);
  Handle<Node> stripContent;
  list.AddTemplate({"Plain", [](Node&) {}});
  list.AddTemplate(
      {"Strip", [&](Node& row) { stripContent = row.Add<NestedScrollRect>().MakeContent().SetWidth(5000); }});
  list.Init(100, list, [&](int index) { return &list.NewItem(index == 10 ? "Strip" : "Plain"); });

  // Further across than along the list, so the strip takes it and the list stays put.
  Fingers().Drag({900, 870}, {400, 1270});
  const Vec2 stripPosition = stripContent->AnchoredPosition();
  EXPECT_LT(stripPosition.x, -400);
  EXPECT_EQ(list.RowStart(0), 0);

  // Now mostly along the list, and far enough to recycle the row the finger started on. The list
  // must still see the drag through to its end.
  Fingers().Drag({500, 870}, {700, 2870});
  EXPECT_FALSE(stripContent->IsActiveInHierarchy());
  EXPECT_EQ(stripContent->AnchoredPosition(), stripPosition);
  EXPECT_NEAR(list.RowStart(0), -1980, 1);
  EXPECT_FALSE(list.Scroll().IsDragging());
}

}  // namespace
}  // namespace tesselko
