/*
 * Exercises the frame rate panel: the gesture that toggles it, its dragging, and the figures it
 * prints. The overlay is created at launch and stays hidden until a long hold of three moving
 * fingers, which the fixture plays through the host's touches. Figures come from the frame loop
 * unless the host supplies frame timings; the last test feeds such timings straight into the
 * statistics.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "framework/diagnostics/RuntimeFpsOverlay.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class FpsOverlayTest : public HostTest {
protected:
  // Set in the constructor because the launch, which needs the insets, comes later in the
  // fixture's set-up.
  FpsOverlayTest() { options.unsafeInsets = {.bottom = 40, .top = 100}; }

  void OnLaunch() override { RuntimeFpsOverlay::CreateRuntimeOverlay(); }

  // The fingers travel once at the start and then rest, so distance and duration can be varied
  // apart.
  void Hold(int fingers, float travel, double seconds) {
    for (int id = 1; id <= fingers; ++id) Host().Touches().Down(id, {200 * id, 500});
    RunFrames();
    for (int id = 1; id <= fingers; ++id) Host().Touches().Move(id, {200 * id, 500 + travel});
    RunFor(seconds);
    for (int id = 1; id <= fingers; ++id) Host().Touches().Up(id);
    RunFrames(2);
  }

  static Node* Panel() { return FindActive("InputBlocker"); }
};

TEST_F(FpsOverlayTest, OnlyThreeMovingFingersHeldTenSecondsToggleIt) {
  // Each of these misses one condition: the travel must exceed 30, a fourth finger spoils the
  // gesture, and two holds of six seconds do not add up to one of twelve.
  Hold(3, 30, 12);
  Hold(4, 31, 12);
  Hold(3, 31, 6);
  Hold(3, 31, 6);
  EXPECT_EQ(Panel(), nullptr);

  // A hold of 22 seconds toggles once; a second toggle after another ten would have hidden the
  // panel again.
  Hold(3, 31, 22);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_THAT(Panel()->GetInChildren<Text>()->GetText(),
              StartsWith("FPS 60.0 LOOP\nAVG 16.7 ms\nMAX 16.7 ms\nCPU -- ms\nGPU -- ms\nHZ 60.0  TARGET "));

  // The middle mouse button does the same as the fingers: it moves by 100 and is held for 10.2
  // seconds in all.
  for (const Vec2& mouse : {Vec2{100, 100}, Vec2{200, 100}}) {
    Input::SetMiddleButtonPoint(mouse);
    RunFor(5.1);
  }
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(FpsOverlayTest, ItCatchesPointersAndIsDraggedWithinTheSafeArea) {
  Hold(3, 31, 11);
  Shot("fps-overlay");
  EXPECT_EQ(Panel()->AnchoredPosition(), Vec2(12, -112));
  EXPECT_EQ(EventSystem::RaycastTop(ScreenCenterOf(*Panel())), Panel());

  Fingers().Drag(ScreenCenterOf(*Panel()), {1079, 1});
  const Vec2 corner = Screen::FromWorld(Panel()->WorldRect().PointAt({1, 0}));
  // A gap of 12 is kept to the safe area: 1080 - 12 = 1068 across, and 40 + 12 = 52 above the
  // bottom.
  EXPECT_LT(glm::distance(corner, Vec2{1068, 52}), 0.1f);
}

TEST_F(FpsOverlayTest, TheHostsTimingsCountOnceAndForOneSecond) {
  Application::SetTargetFrameRate(0);
  FrameStatistics statistics;
  EXPECT_EQ(statistics.Describe(), std::nullopt);
  statistics.AddFrameTiming({1, 900, 800});
  for (int frame = 0; frame < 60; ++frame) {
    statistics.AddFrameTiming({2.0 + frame, 20, 5});
    // The repeated timestamp marks a frame already counted, so its 70 ms must not show in the
    // figures.
    statistics.AddFrameTiming({2.0 + frame, 70, 70});
  }
  // Sixty frames of 20 ms make 1200 ms, which pushes the first frame of 900 ms out of the
  // one-second window. That leaves 1000/20 = 50 frames a second.
  EXPECT_THAT(*statistics.Describe(), StartsWith("FPS 50.0 FT\nAVG 20.0 ms\nMAX 20.0 ms\nCPU 5.0 ms\n"));
  EXPECT_THAT(*statistics.Describe(), EndsWith("TARGET UNLIMITED"));
}

}  // namespace
}  // namespace tesselko
