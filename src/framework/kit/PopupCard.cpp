/*
 * Builds a popup from the outside in: a scrim on the overlay's node, a body that scales with the
 * scrim's fade, a card in the body and a column in the card. What the Add methods make goes into
 * the column in the order of the calls, and the card's height follows from it.
 */
#include "framework/kit/PopupCard.h"

#include "engine/tween/Ease.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/kit/Pages.h"
#include "framework/popups/PopupMenu.h"
#include "framework/tween/TweenBase.h"

namespace tesselko::Kit {
namespace {

constexpr float ClosedScale = 0.8f;
constexpr float EmblemSize = 220;
constexpr float CloseButtonInset = 72;

}  // namespace

Node& PopupScrim(MenuOverlay& overlay) {
  Node& node = overlay.GetNode().Stretch();
  node.Add<Image>(Theme::Scrim);
  FadeInAndOut(overlay);
  Node& body = Group(node, "Body");
  // FadeInAndOut has just added this tween, so it must be called before the lookup.
  auto& fade = *node.Get<TweenBase>();
  fade.onProgress.Connect(body, [&body, &fade](float progress) {
    // Opening uses OutBack, which passes 1 before it settles, so the body briefly grows beyond
    // full size; a clamped lerp would cut that off. Closing uses OutQuad, which has no overshoot.
    body.SetLocalScale(
        LerpUnclamped(ClosedScale, 1.0f, Evaluate(fade.IsBackward() ? Ease::OutQuad : Ease::OutBack, progress)));
  });
  return body;
}

// `card` must stay declared before `column`, which is built inside it. Of the square start size
// only the width lasts, since the fitter sets the height.
PopupCard::PopupCard(MenuOverlay& overlay)
    : card(Box(PopupScrim(overlay), "Card", At::Center(Vec2{Width}), Theme::Card, Theme::PopupRadius).GetNode()),
      column(Column(card, "Column", At::Center(Vec2{Width}))) {
  card.Add<LinearLayout>(
      AxisY,
      LinearLayoutOptions{.padding = Insets::All(Padding), .widths = ChildSize::Fill, .heights = ChildSize::Preferred});
  card.Add<ContentSizeFitter>(FitAxes::Height);

  auto* popup = dynamic_cast<PopupMenu*>(&overlay);
  if (!popup) return;
  Node& anchor = Group(card, "CloseAnchor", At::TopRight({}, Vec2{CloseButtonInset}));
  // Without this the card's layout would line the anchor up with the column instead of leaving it
  // in the corner.
  anchor.Add<LayoutElement>().SetIgnored();
  popup->closeButtonAnchor = anchor;
}

Node& PopupCard::AddSlot(std::string name, float height) const {
  return Group(column, std::move(name), At::Center({Width - 2 * Padding, height}));
}

Image& PopupCard::AddIllustration(std::string_view sprite, float height) const {
  return Art(AddSlot("Illustration", height), "Art", At::Fill(), sprite);
}

Text& PopupCard::AddEmblem(std::string icon, Color color) const {
  // The disc lies at the top of the slot, so the extra 12 units add to the space below it.
  Node& slot = AddSlot("Emblem", EmblemSize + Theme::Gap / 2);
  Node& disc = Pill(slot, "Disc", At::Top(Vec2{EmblemSize}), Lerp(Theme::Card, color, 0.13f)).GetNode();
  return Icon(disc, "Icon", At::Center(Vec2{EmblemSize * 0.56f}), std::move(icon), color);
}

Text& PopupCard::AddTitle(const Words& words) const {
  return Label(column, "Title", {}, words, Theme::Title);
}

Text& PopupCard::AddText(const Words& words, std::string name) const {
  return Label(column, std::move(name), {}, words, Theme::QuietBody);
}

Button& PopupCard::AddButton(std::string name, const Words& words, const ButtonLook& look, std::string icon) const {
  // An empty slot doubles the gap between the words and the first button.
  if (!column.GetInChildren<Button>()) AddSlot("Pause", 0);
  // A look with a fully transparent face gets 110 units, enough to touch, instead of the 132 of a
  // visible button.
  const float height = look.face.a > 0 ? Theme::ButtonHeight : Theme::TouchSize;
  return PillButton(column, std::move(name), At::Center({Width - 2 * Padding, height}), words, look, std::move(icon));
}

}  // namespace tesselko::Kit
