/*
 * Builds the node trees shown in place of ads: a card on the full-screen layer and a strip on the
 * banner layer. No click is connected here, so the caller has to wire up the buttons it gets back
 * and destroy the root when done. The same placing code serves a banner when it is made and when
 * it is moved.
 */
#include "services/ads/PlaceholderAdLayout.h"

#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "services/PlaceholderKit.h"

namespace tesselko::PlaceholderAdLayout {

using namespace PlaceholderKit;

FullScreen BuildFullScreen(AdFormat format) {
  Node& root = AddCanvas("PlaceholderAd", Layer::FullScreenAd);
  Node& card = AddCard(root, Ink, 1100);
  Node& creative = AddIllustration(card, format == AdFormat::Rewarded ? "card_giftcard" : "extension", 560);
  AddTitle(card, Localize("Placeholder ad"), 648);
  Text& message = AddBody(card, Localize("A real ad would appear here."), 750, 130);
  Button& close = AddButton(card, "Close", Localize("Close"), 920, Emphasis::Strong);
  // The illustration becomes a button too, so a tap on the creative can be told from one on
  // "Close".
  return {root, creative.Add<Button>(), message, close};
}

Node& BuildBanner(const Rect& area) {
  Node& root = AddCanvas("PlaceholderBanner", Layer::Banner);
  Node& strip = root.AddChild("Strip");
  strip.Add<Image>(AccentTint).SetCornerRadius(16);
  strip.AddChild("Label")
      .Stretch(Insets::All(8))
      .Add<Text>(Localize("Placeholder ad"), TextStyle{.face = FontFace::Display, .size = 36, .bold = true}, QuietInk);
  PlaceBanner(root, area);
  return root;
}

// As shares of the screen, so that it keeps its place while the window keeps its size.
void PlaceBanner(Node& banner, const Rect& area) {
  // `area` counts down from the top and anchors count up from the bottom. On a 1000x2000 screen,
  // an 800x100 area at (100, 1800) ends at y 1900, which gives anchors (0.1, 0.05) to (0.9, 0.1).
  const Vec2 bottomLeft = Vec2{area.x, Screen::Size().y - area.YMax()} / Screen::Size();
  banner.Find("Strip")->SetAnchors(bottomLeft, bottomLeft + area.Size() / Screen::Size()).SetOffsets({}, {});
}

}  // namespace tesselko::PlaceholderAdLayout
