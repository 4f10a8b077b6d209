#pragma once

#include <string>
#include <string_view>

#include "framework/kit/Buttons.h"
#include "framework/menu/MenuOverlay.h"

namespace tesselko::Kit {

// Makes the overlay a scrim that fades in and swallows touches, and gives the node "Body", which fills the screen and
// scales in, for a popup that is not a plain card.
Node& PopupScrim(MenuOverlay& overlay);

// The usual popup: a white card on a scrim, as high as what is added to it from the top down. Hiding a part closes
// its gap. A PopupMenu with mEnableCloseButton gets the shared close button in the card's corner.
//
//   const Kit::PopupCard card{popup};
//   card.AddIllustration("common/star");
//   card.AddTitle("Well done!"_loc);
//   card.AddButton("Claim", "Claim"_loc).onClick.Connect(popup, &RewardPopup::Claim);
class PopupCard {
public:
  static constexpr float Width = 880;
  static constexpr float Padding = 64;

  explicit PopupCard(MenuOverlay& overlay);

  Node& Card() const { return card; }

  // Room across the card, inside its padding, for anything else.
  Node& AddSlot(std::string name, float height) const;
  Image& AddIllustration(std::string_view sprite, float height = 300) const;
  // An icon on a tinted disc, where there is no art.
  Text& AddEmblem(std::string icon, Color color = Theme::Accent) const;
  Text& AddTitle(const Words& words) const;
  Text& AddText(const Words& words, std::string name = "Text") const;
  Button& AddButton(std::string name, const Words& words, const ButtonLook& look = Primary,
                    std::string icon = {}) const;

private:
  Node& card;
  Node& column;
};

}  // namespace tesselko::Kit
