/*
 * Lays a picture over a placeholder and fades the picture in, keeping the placeholder until the
 * fade is complete.
 */
#include "framework/kit/PictureFrame.h"

#include "engine/tween/Tweens.h"

namespace tesselko {

void PictureFrame::SetPicture(TexturePtr texture, bool fadeIn) {
  // Noted before the move below, which empties `texture`.
  const bool hasPicture = texture != nullptr;
  // A fade left from an earlier call would otherwise go on changing the alpha, and its completion
  // would hide the placeholder even after the picture was cleared.
  fade.Kill();
  picture->SetTexture(std::move(texture));
  picture->SetAlpha(hasPicture && !fadeIn ? 1 : 0);
  placeholder->SetActive(!hasPicture || fadeIn);
  if (!hasPicture || !fadeIn) return;
  fade = Fade(*picture, 1, Theme::FadeTime).OnComplete(*this, [this] { placeholder->SetActive(false); });
}

PictureFrame& Kit::Picture(Node& parent, std::string name, const Placement& place, float radius) {
  Node& node = Group(parent, std::move(name), place);
  Node& placeholder = Box(node, "Placeholder", At::Fill(), Theme::Muted, radius).GetNode();
  Art(placeholder, "Piece", {Vec2{0.36f}, Vec2{0.64f}, {}, {}}, "common/piece", Color::White().WithAlpha(0.7f));

  auto& picture = Group(node, "Picture").Add<RawImage>();
  picture.SetCornerRadius(radius);
  picture.SetCropToFill(true);
  picture.SetAlpha(0);
  return node.Add<PictureFrame>(placeholder, picture);
}

}  // namespace tesselko
