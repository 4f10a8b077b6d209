/*
 * Builds the popup as a card with a picture, two texts and two buttons. Both buttons' handlers
 * close the popup, but only the restart one runs the caller's callback first.
 */
#include "framework/kit/Kit.h"
#include "framework/popups/RestartGamePopup.h"

namespace tesselko {

void BuildRestartGamePopup(Node& node) {
  auto& popup = node.Add<RestartGamePopup>();
  const Kit::PopupCard card{popup};
  card.AddIllustration("common/restart");
  card.AddTitle("Start again?"_loc);
  card.AddText("Your progress will be lost."_loc);
  card.AddButton("Restart", "Restart"_loc).onClick.Connect(popup, &RestartGamePopup::OnClickedRestartButton);
  card.AddButton("Cancel", "Cancel"_loc, Kit::Secondary)
      .onClick.Connect(popup, &RestartGamePopup::OnClickedCloseButton);
}

}  // namespace tesselko
