/*
 * Gives the save and share buttons the same look, a white icon on a translucent black disc, and
 * sets them side by side.
 */
#include "screens/game/PictureButtonsLayout.h"

#include "framework/controls/ButtonScaleEffect.h"
#include "framework/kit/Kit.h"

namespace tesselko {
namespace {

constexpr Vec2 ButtonSize{Theme::TouchSize};
constexpr Vec2 Margin{Theme::Gap};
constexpr float IconSize = 56;
constexpr Color Face = Color::Black().WithAlpha(0.45f);

void Dress(Button& button, const Placement& place, std::string icon) {
  Node& node = place.ApplyTo(button.GetNode());
  node.Add<Image>(Face).SetCornerRadius(Image::FullyRound);
  node.Add<ButtonScaleEffect>();
  Kit::Icon(node, "Icon", At::Center(Vec2{IconSize}), std::move(icon), Color::White());
}

}  // namespace

void LayOutPictureButtons(Node& group, Button& save, Button& share) {
  // Save fills the left end and share keeps one margin from the right and bottom edges, which
  // leaves one margin between the two.
  group.Place({1, 0}, {}, (ButtonSize + Margin) * Vec2{2, 1});
  Dress(save, At::TopLeft(ButtonSize), "save_alt");
  Dress(share, At::BottomRight(ButtonSize, Margin), "share");
}

}  // namespace tesselko
