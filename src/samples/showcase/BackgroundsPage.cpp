/*
 * Compares ways of fitting one background picture to a portrait screen. Each cell holds a
 * full-size screen scaled down as a whole, so the background controllers work with real screen
 * measures. Four cells differ only in their FitMode, one uses BackgroundImageController and one is
 * blurred. They all share the first preset picture.
 */
#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/pictures/TextureService.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/layout/GridLayout.h"
#include "framework/backgrounds/AdvancedBackgroundController.h"
#include "framework/backgrounds/BackgroundBlurController.h"
#include "framework/backgrounds/BackgroundImageController.h"
#include "framework/kit/Kit.h"
#include "samples/showcase/ShowcasePages.h"

namespace tesselko::Showcase {
namespace {

constexpr Vec2 ScreenSize{1080, 1920};
// A model screen comes out at 1080 * 0.27 = 291.6 by 1920 * 0.27 = 518.4.
constexpr float ModelScale = 0.27f;
constexpr float CaptionHeight = 70;
constexpr Vec2 DesignSize{800, 800};

// A screen in miniature, with a caption, whose background this gives.
Image& AddModelScreen(Node& grid, const char* name, const Sprite& picture) {
  Node& cell = Kit::Group(grid, name);
  Kit::Label(cell, "Caption", At::BottomBand(CaptionHeight), name, Theme::Caption.OneLine());
  // Raised by half the caption's height, 35, which centres the screen in the space above the
  // caption.
  Node& screen = Kit::Box(cell, "Screen", At::Center(ScreenSize, {0, CaptionHeight / 2}), Theme::Ink).GetNode();
  // Only the scale shrinks the screen; its own size stays 1080 by 1920. The mask cuts off whatever
  // part of a background reaches beyond it.
  screen.SetLocalScale(ModelScale).Add<RectMask>();
  return screen.AddChild("Background").Add<Image>(picture);
}

void AddFitted(Node& grid, const char* name, const Sprite& picture, FitMode mode) {
  auto& background = AddModelScreen(grid, name, picture).GetNode().Add<AdvancedBackgroundController>();
  background.originalSize = DesignSize;
  background.fitMode = mode;
}

Sprite FirstPreset() {
  const auto& presets = CategoryPictureLocalData::Instance().GetPreset8();
  // Without presets the models are still built, with an empty sprite.
  return presets.empty() ? Sprite{}
                         : Sprite::FromTexture(TextureService::Instance()->GetTextureByPicId(presets.front().Code));
}

}  // namespace

void BuildBackgroundsPage(Node& page) {
  // The cell height is 518.4 for the scaled screen plus 70 for the caption, 588.4 in all. Six
  // models in three columns make two rows.
  page.Add<GridLayout>(GridLayoutOptions{.cellSize = {0, ScreenSize.y * ModelScale + CaptionHeight},
                                         .columns = 3,
                                         .spacing = Vec2{Theme::Gap},
                                         .padding = Insets::Symmetric(Theme::Margin, Theme::Gap)});
  const Sprite picture = FirstPreset();
  AddFitted(page, "KeepAspectCrop", picture, FitMode::KeepAspectCrop);
  AddFitted(page, "KeepAspectFit", picture, FitMode::KeepAspectFit);
  AddFitted(page, "Stretch", picture, FitMode::Stretch);
  AddFitted(page, "Center", picture, FitMode::Center);
  AddModelScreen(page, "Sized once", picture).GetNode().Add<BackgroundImageController>().originalSize = DesignSize;

  Image& blurred = AddModelScreen(page, "Blurred", picture);
  blurred.SetMaterial(Material::Create(BackgroundBlurController::ShaderName));
  // A square of 1920 fills the height and is 840 wider than the screen, so the picture is not
  // squeezed into the portrait shape. The mask hides the surplus.
  blurred.GetNode().SetSize(Vec2{ScreenSize.y}).Add<BackgroundBlurController>().blurSize = 8;
}

}  // namespace tesselko::Showcase
