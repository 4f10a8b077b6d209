/*
 * Builds a canvas with a panel and a red button box, then checks what a touch hits, what counts as
 * a click and which pixels are drawn. Tests give positions as offsets from the middle of the
 * screen with y upwards; Hit and RedAt turn them into screen points and bitmap indices.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectMask.h"
#include "support/HostTest.h"

namespace engine {
namespace {

constexpr Vec2 Middle{540, 960};

struct DragCounter : Component, DragListener {
  void OnEndDrag(const PointerEvent&) override { ++drags; }
  int drags = 0;
};

class CanvasTest : public HostTest {
protected:
  void OnLaunch() override {
    canvas = AddCanvas();
    panel = canvas->AddChild("Panel").SetSize({400, 400});
    box = panel->AddChild("Box").SetSize({200, 200}).Add<Image>(Color::Hex(0xFF0000));
    box->GetNode().Add<Button>().onClick.Connect(*box, [this] { ++clicks; });
  }

  static Node* Hit(Vec2 offset) { return EventSystem::RaycastTop(Middle + offset); }

  int RedAt(Vec2 offset) {
    const Bitmap shot = Host().Screenshot();
    // Bitmap rows run downwards, so y changes sign; each pixel takes four bytes, red first.
    const Vec2Int pixel = Middle + Vec2{offset.x, -offset.y};
    return shot.pixels[(pixel.y * shot.size.x + pixel.x) * 4];
  }

  Handle<Node> canvas;
  Handle<Node> panel;
  Handle<Image> box;
  int clicks = 0;
};

TEST_F(CanvasTest, RaycastsRespectOrderPaddingMasksAndGroups) {
  Node& node = box->GetNode();
  // The box reaches 100 up from the middle. The panel reaches 200 but has no image, so nothing is
  // hit at 120.
  EXPECT_EQ(Hit({0, 120}), nullptr);
  // Negative padding enlarges the target: the top moves from 100 to 300, until the panel's mask
  // cuts it off at 200.
  box->SetRaycastPadding({.top = -200});
  EXPECT_EQ(Hit({0, 250}), &node);
  panel->Add<RectMask>();
  EXPECT_EQ(Hit({0, 250}), nullptr);

  Node& front = AddCanvas("Front", 1);
  // As first sibling it would lie behind, so the hit shows that the canvas order of 1 decides. A
  // fully transparent image still catches touches.
  front.SetAsFirstSibling();
  front.Add<Image>(Color::Clear());
  EXPECT_EQ(Hit({}), &front);
  front.Get<Raycaster>()->SetEnabled(false);
  EXPECT_EQ(Hit({}), &node);
  panel->Add<CanvasGroup>().SetBlocksRaycasts(false);
  EXPECT_EQ(Hit({}), nullptr);
}

TEST_F(CanvasTest, OnlyAnUndisturbedTapClicks) {
  Host().Touches().Down(7, Middle);
  Host().Touches().Up(7);
  RunFrames(2);
  EXPECT_EQ(clicks, 1) << "a tap shorter than a frame";

  // The finger ends 150 from the middle, outside the box. The press after it is cancelled by the
  // pause.
  Fingers().Drag(Middle, Middle + Vec2{150, 0});
  Fingers().Press(Middle);
  Host().Pause();
  Host().Resume();
  Fingers().Release();

  const auto& list = panel->Add<DragCounter>();
  // This drag stays inside the box, but a drag listener on its parent takes it over, so it is no
  // click either.
  Fingers().Drag(Middle, Middle + Vec2{50, 0});
  EXPECT_EQ(list.drags, 1);

  panel->Add<CanvasGroup>().SetInteractable(false);
  Fingers().Tap(Middle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, DrawsShapesFillsFadesAndClips) {
  EXPECT_EQ(RedAt({90, 90}), 255);
  box->SetCornerRadius(Image::FullyRound);
  // The corner point is 127 from the middle, outside a circle of radius 100.
  EXPECT_EQ(RedAt({90, 90}), 0);

  box->SetFillMethod(FillMethod::ClockwiseFromTop);
  // 0.375 of a turn is 135 degrees. The first point lies at about 117 degrees clockwise from the
  // top, the second at about 153.
  box->SetFillAmount(0.375f);
  EXPECT_EQ(RedAt({60, -30}), 255);
  EXPECT_EQ(RedAt({30, -60}), 0);

  panel->Add<CanvasGroup>().SetAlpha(0.5f);
  // The inset moves the right edge of the mask from 200 to 50, between the two points.
  panel->Add<RectMask>(Insets{.right = 150});
  EXPECT_NEAR(RedAt({40, 40}), 128, 2);
  EXPECT_EQ(RedAt({60, 40}), 0);
}

}  // namespace
}  // namespace engine
