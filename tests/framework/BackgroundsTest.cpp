/*
 * Checks how backgrounds size, blur and animate, by building a picture on a bare canvas, attaching
 * one controller, running frames and reading back the node. A controller takes its settings before
 * the frames run, because the size, the pixels or the cell are read after them. Expected values
 * follow from the screen and picture sizes.
 */
#include "engine/ui/Canvas.h"
#include "framework/backgrounds/AdvancedBackgroundController.h"
#include "framework/backgrounds/BackgroundBlurController.h"
#include "framework/backgrounds/BackgroundImageController.h"
#include "framework/backgrounds/UIGridSpriteSheetAnimator.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

class BackgroundsTest : public HostTest {
protected:
  // On a canvas whose units are pixels.
  static Node& AddPicture() {
    Node& canvas = Scenes::Root().AddChild("Canvas");
    canvas.Add<Canvas>(0, CanvasScaling{.referenceSize = std::nullopt});
    return canvas.AddChild("Picture").Add<Image>().GetNode();
  }
};

TEST_F(BackgroundsTest, FitModesScaleWithinTheirRangeAndFollowTheScreen) {
  auto& background = AddPicture().Add<AdvancedBackgroundController>();
  struct Case {
    FitMode mode;
    Vec2Int screen;
    float scale;
  };
  // Crop takes the smaller side ratio, 1080/1920 = 0.5625, and Fit the larger, 2400/1080 = 2.2222.
  // Results stay within 0.5 to 3: 200x300 would give 0.10 and is raised, 4000/1080 = 3.70 is cut.
  for (const Case& c : {Case{FitMode::KeepAspectCrop, {1080, 2400}, 0.5625f},
                        {FitMode::KeepAspectCrop, {200, 300}, 0.5f},
                        {FitMode::KeepAspectFit, {1080, 2400}, 2.2222f},
                        {FitMode::Stretch, {1080, 4000}, 3},
                        {FitMode::Center, {1080, 2400}, 1}}) {
    background.SetFitMode(c.mode);
    Host().Resize(c.screen);
    RunFrames();
    EXPECT_LT(glm::distance(background.GetNode().Size(), Vec2{1920, 1080} * c.scale), 0.1f) << c.scale;
  }
  EXPECT_EQ(background.GetDisplayInfo(), "模式: Center\n屏幕: 1080x2400\n背景: 1920x1080\n缩放: 1.00");
}

TEST_F(BackgroundsTest, ASimpleBackgroundGrowsByTheSideThatFallsShortMost) {
  // The screen is 1080x1920. A design of 1000x960 needs 1.08 in width but 2 in height, so both
  // sides double; one that already covers the screen keeps its size.
  for (const auto& [design, expected] :
       {std::pair{Vec2{1179, 2556}, Vec2{1179, 2556}}, {{540, 1800}, {1080, 3600}}, {{1000, 960}, {2000, 1920}}}) {
    Node& picture = AddPicture();
    picture.Add<BackgroundImageController>().originalSize = design;
    RunFrames();
    EXPECT_EQ(picture.Size(), expected);
  }
}

TEST_F(BackgroundsTest, TheBlurDrawsWithItsSettingsAndNeedsItsShader) {
  Node& picture = AddPicture().Stretch();
  picture.Get<Image>()->SetMaterial(Material::Create(BackgroundBlurController::ShaderName));
  auto& blur = picture.Add<BackgroundBlurController>();
  blur.opacity = 1;
  blur.tintColor = {1, 0, 0, 1};
  // The child has no material with the shader, so its controller logs this message instead of
  // drawing.
  log.Expect("Please assign a material with the BackgroundBlur shader!");
  picture.AddChild("Plain").Add<BackgroundBlurController>();
  RunFrames();
  EXPECT_EQ(Host().Screenshot().At({10, 10}), blur.tintColor);
}

TEST_F(BackgroundsTest, ASheetPlaysFromItsTopLeftCellAndLoopsOrStops) {
  for (const bool loops : {true, false}) {
    Node& node = AddCanvas().AddChild("Sheet", [&](Node& sheet) {
      sheet.Add<RawImage>(Texture::Create({80, 140}));
      sheet.Add<UIGridSpriteSheetAnimator>().loop = loops;
    });
    // The centre of the UV rectangle, scaled by the 8x7 grid and truncated, gives column and row.
    // Rows count from the bottom, so the top left cell is (0, 6).
    const auto cell = [&] { return Vec2Int{node.Get<RawImage>()->UvRect().Center() * Vec2{8, 7}}; };
    EXPECT_EQ(node.Size(), Vec2(10, 20));
    EXPECT_EQ(cell(), Vec2Int(0, 6));
    // 66 steps of a sheet of 56.
    RunFrames(100);
    // Looping, 66 - 56 = 10 steps lead to column 2 of the second row, which is row 5. Without the
    // loop it rests on the last cell, (7, 0).
    EXPECT_EQ(cell(), loops ? Vec2Int(2, 5) : Vec2Int(7, 0));
  }
}

}  // namespace
}  // namespace tesselko
