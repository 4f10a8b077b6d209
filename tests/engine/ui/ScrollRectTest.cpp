/*
 * Checks a vertical scroll view under drags, flings, wheel turns and pulls past its ends. The
 * content is a single button that counts clicks, so any touch that scrolls or stops the view could
 * also be mistaken for a click. Scrolled gives the content's offset, 0 at the top and Range at the
 * bottom, while the normalized position runs the other way, from 1 to 0.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "support/HostTest.h"

namespace engine {
namespace {

// A full-screen view, a unit to a pixel, of content that is one big button.
class ScrollRectTest : public HostTest {
protected:
  static constexpr float Range = 10'000;

  void OnLaunch() override {
    scroll = AddCanvas().AddChild("View").Stretch().Add<ScrollRect>(AxisY);
    Node& content = scroll->MakeContent().SetHeight(1920 + Range);
    content.Add<Image>();
    content.Add<Button>().onClick.Connect(content, [this] { ++clicks; });
  }

  float Scrolled() const { return scroll->Content()->AnchoredPosition().y; }
  // Long enough for any glide or spring in these tests to come to rest.
  void Settle() { RunFor(5); }

  Handle<ScrollRect> scroll;
  int clicks = 0;
};

TEST_F(ScrollRectTest, FollowsTheFingerOnItsAxisAndCancelsTheClick) {
  Vec2 reported;
  scroll->onValueChanged.Connect(*scroll, [&](Vec2 position) { reported = position; });
  Fingers().Drag({500, 400}, {500, 1420});
  Settle();
  // The distance up to the drag threshold is lost, so a drag of 1020 scrolls by a little less.
  EXPECT_NEAR(Scrolled(), 1020 - EventSystem::DragThreshold(), 0.1f);
  // About 1000 of the 10,000 units are scrolled, which leaves 0.9.
  EXPECT_NEAR(reported.y, 0.9f, 1e-4f);

  // A sideways drag scrolls nothing in a vertical view, yet it still cancels the click.
  Fingers().Drag({100, 400}, {900, 400});
  EXPECT_EQ(scroll->Content()->AnchoredPosition().x, 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollRectTest, AFlingGlidesOnAndATouchStopsItWithoutClicking) {
  Fingers().Fling({500, 400}, {500, 800}, 0.1f);
  // 400 units in 0.1 s is 4000 per second; the wide margin leaves room for smoothing.
  EXPECT_NEAR(scroll->Velocity().y, 3500, 700);
  RunFor(0.3);
  // The tap that stops the glide is used up by stopping it. The same tap on resting content
  // clicks.
  Fingers().Tap({500, 500});
  const float stoppedAt = Scrolled();
  Settle();
  EXPECT_GT(stoppedAt, 900);
  EXPECT_EQ(Scrolled(), stoppedAt);
  EXPECT_EQ(clicks, 0);

  Fingers().Tap({500, 500});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ResistsAPullPastTheEndAndSpringsBack) {
  Fingers().Press({500, 1500});
  Fingers().MoveTo({500, 700}, 0.3f);
  // The finger goes 800 past the top, but the content follows by roughly a quarter to a half of
  // that.
  EXPECT_LT(scroll->Overscroll().y, -200);
  EXPECT_GT(scroll->Overscroll().y, -440);
  EXPECT_GT(scroll->VerticalNormalizedPosition(), 1);
  Fingers().Release();
  RunFor(1);
  // The spring ends exactly at the edge with no speed left, not merely close to it.
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_EQ(scroll->Velocity(), Vec2{});
}

TEST_F(ScrollRectTest, AFlingIntoTheEndBouncesOnlyWhenElastic) {
  for (const ScrollMovement movement : {ScrollMovement::Elastic, ScrollMovement::Clamped}) {
    scroll->SetMovement(movement);
    // Leaves 0.05 * 10,000 = 500 units to the end, which the fling easily passes.
    scroll->SetVerticalNormalizedPosition(0.05f);
    Fingers().Fling({500, 400}, {500, 800});
    float furthest = 0;
    // Records the furthest point over the whole glide, because both kinds of movement end up
    // resting at Range.
    for (int frame = 0; frame < 90; ++frame, RunFrames()) furthest = std::max(furthest, Scrolled());
    EXPECT_EQ(furthest > Range, movement == ScrollMovement::Elastic);
    EXPECT_EQ(Scrolled(), Range);
  }
}

TEST_F(ScrollRectTest, BeingSwitchedOffAndOnEndsTheDrag) {
  Fingers().Press({500, 400});
  Fingers().MoveTo({500, 700}, 0.1f);
  const float before = Scrolled();
  scroll->SetEnabled(false);
  scroll->SetEnabled(true);
  // The finger is still down but no longer drags anything, and letting go must not start a glide.
  Fingers().MoveTo({500, 1400}, 0.1f);
  Fingers().Release();
  Settle();
  EXPECT_EQ(Scrolled(), before);
}

TEST_F(ScrollRectTest, TheWheelGlidesAndStopsAtTheEnd) {
  RunFrames();
  ASSERT_TRUE(EventSystem::Get().SendWheel({500, 500}, -2));
  RunFrames();
  // One frame covers less than half of the way, so the wheel sets off a glide rather than a jump.
  const float firstStep = Scrolled();
  Settle();
  EXPECT_GT(firstStep, 0);
  EXPECT_GT(Scrolled(), 2 * firstStep);

  // Asks for far more than the way back to the top; the view stops there without overshooting for
  // long.
  EventSystem::Get().SendWheel({500, 500}, 9);
  RunFrames(8);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollRectTest, ContentThatFitsRestsAtTheTop) {
  scroll->Content()->SetHeight(500);
  Fingers().Fling({500, 400}, {500, 800});
  Settle();
  EXPECT_EQ(Scrolled(), 0);
  // With nothing to scroll the position reads 0, although the top of longer content reads 1.
  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace engine
