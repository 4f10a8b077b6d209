/*
 * Builds a postcard in layers: shadow, a grey blank with an icon, the picture, the frame and the
 * date. Picture and blank share one window, so the blank shows while the picture is disabled.
 */
#include "framework/kit/Kit.h"
#include "screens/journey/JourneyAwardPrefab.h"

namespace tesselko {
namespace {

constexpr Color DateInk = Color::Hex(0x8A7452);

// A rectangle of the frame's art that keeps its share of the postcard at any size.
Placement OnFrame(Vec2 min, Vec2 max) {
  // The offsets are zero, so the anchors alone set the rectangle: x from 36 to 484 of 520 becomes
  // about 0.07 to 0.93.
  return {min / PostcardSize, max / PostcardSize, {}, {}};
}

}  // namespace

void BuildJourneyAwardPrefab(Node& node) {
  auto& postcard = node.SetSize(PostcardSize).Add<JourneyAwardPrefab>();
  Kit::Shadow(node, At::Fill(), Theme::TileRadius);

  const Placement window = OnFrame({36, 116}, {484, 564});
  Node& blank = Kit::Box(node, "Blank", window, Theme::Muted).GetNode();
  Kit::Icon(blank, "Icon", At::Center({120, 120}), "landscape", Theme::FaintInk);
  postcard.rawImage = Kit::Group(node, "Picture", window).Add<RawImage>();
  postcard.rawImage->SetCropToFill(true);
  postcard.defFrame = Sprite::Load("journey/postcard_frame");
  postcard.frameImage = Kit::Group(node, "Frame").Add<Image>(postcard.defFrame);
  postcard.timeText = Kit::Label(node, "Date", OnFrame({44, 36}, {310, 100}), "", Theme::Number.Tinted(DateInk).Left());
  postcard.button = Kit::Pressable(node);
}

}  // namespace tesselko
