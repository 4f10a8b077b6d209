/*
 * Builds the tracking note as a full-size scrim with a centred card on it, whose one button runs
 * the popup's closing steps.
 */
#include "framework/kit/Kit.h"
#include "screens/home/ATTTipsPopup.h"

namespace tesselko {

void BuildATTTipsPopup(Node& node) {
  constexpr float Padding = Kit::PopupCard::Padding;
  auto& popup = At::Fill().ApplyTo(node).Add<ATTTipsPopup>();
  // As a raycast target it takes the taps that miss the card, so they don't reach what lies
  // behind.
  Kit::Box(node, "Scrim", At::Fill(), Theme::Scrim).SetRaycastTarget(true);
  Node& card = Kit::Card(node, "Card", At::Center({Kit::PopupCard::Width, 680}), Theme::PopupRadius);
  Kit::Icon(card, "Emblem", At::Top({160, 160}, Padding), "verified_user", Theme::Accent);
  Kit::Label(card, "Text", At::TopBand(200, 250, Padding),
             "Your device will now ask whether ads may be tailored to you."_loc);
  Kit::PillButton(card, "Close", At::BottomBand(Theme::ButtonHeight, Padding, Padding), "Continue"_loc)
      .onClick.Connect(popup, &ATTTipsPopup::ClosePopup);
}

}  // namespace tesselko
