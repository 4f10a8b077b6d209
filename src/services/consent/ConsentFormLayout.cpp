/*
 * Puts the privacy question on its own canvas and returns the root with both buttons unconnected.
 * The caller has to listen for the answer and take the form down.
 */
#include "services/consent/ConsentFormLayout.h"

#include "services/PlaceholderKit.h"

namespace tesselko {

ConsentFormLayout ConsentFormLayout::Build() {
  using namespace PlaceholderKit;
  Node& root = AddCanvas("ConsentForm", Layer::ConsentForm);
  Node& card = AddCard(root, Color::Black().WithAlpha(0.55f), 1060);
  AddIllustration(card, "verified_user", 300);
  AddTitle(card, Localize("Your privacy"), 388);
  AddBody(card,
          Localize("May we show you ads? This form is a placeholder: whatever you choose, nothing leaves this device."),
          490, 200);
  // A braced list is evaluated left to right, so "Accept" joins the card before "Refuse".
  return {root, AddButton(card, "Accept", Localize("Accept"), 724, Emphasis::Strong),
          AddButton(card, "Refuse", Localize("Refuse"), 880, Emphasis::Quiet)};
}

}  // namespace tesselko
