/*
 * Builds the dialog as a popup card and hands its parts to the overlay, which connects the buttons
 * itself. The texts start empty, since SetPromptData supplies them.
 */
#include "framework/kit/Kit.h"
#include "framework/popups/PromptOverlay.h"

namespace tesselko {

void BuildPromptOverlay(Node& node) {
  auto& prompt = node.Add<PromptOverlay>();
  prompt.closePreviousWhenOpened = false;
  const Kit::PopupCard card{prompt};
  card.AddEmblem("extension");
  prompt.title = card.AddTitle({});
  prompt.description = card.AddText({});
  prompt.acceptButton = card.AddButton("Accept", {});
  prompt.rejectButton = card.AddButton("Reject", {}, Kit::Secondary);
  prompt.accept = Kit::LabelOf(*prompt.acceptButton);
  prompt.reject = Kit::LabelOf(*prompt.rejectButton);
}

}  // namespace tesselko
