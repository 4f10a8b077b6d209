/*
 * Fills a dialog with texts and callbacks, hides the parts that have no text, and turns a press
 * into a callback, a close or both. The buttons and OnBack all end in Give, which goes by the
 * callback and the closing flag of the answer it is handed.
 */
#include "framework/popups/PromptOverlay.h"

namespace tesselko {
namespace {

void ShowIfSaid(Component* part, Text* label, std::string text) {
  // For an answer, the part is the whole button, so an empty label hides the button with it. The
  // label keeps its old text, unseen.
  if (part) part->GetNode().SetActive(!text.empty());
  if (label && !text.empty()) label->SetText(std::move(text));
}

}  // namespace

void PromptOverlay::Awake() {
  MenuOverlay::Awake();
  if (acceptButton) acceptButton->onClick.Connect(*this, &PromptOverlay::Accept);
  if (rejectButton) rejectButton->onClick.Connect(*this, &PromptOverlay::Reject);
}

void PromptOverlay::SetPromptData(std::string titleText, std::string descriptionText, std::string acceptText,
                                  std::string rejectText, Callback onAccept, Callback onReject) {
  title->SetText(std::move(titleText));
  ShowIfSaid(description, description, std::move(descriptionText));
  ShowIfSaid(acceptButton, accept, std::move(acceptText));
  ShowIfSaid(rejectButton, reject, std::move(rejectText));
  SetButtonsEvents(std::move(onAccept), std::move(onReject));
}

void PromptOverlay::SetButtonsEvents(Callback onAccept, Callback onReject) {
  accepting.callback = std::move(onAccept);
  rejecting.callback = std::move(onReject);
}

void PromptOverlay::Give(Answer& answer) {
  // A copy: the callback may fill the dialog anew.
  const Callback callback = answer.callback;
  if (callback) callback();
  // The flag is read after the callback, so a callback that calls CloseOnAccept closes the dialog
  // with this very press.
  if (!callback || answer.closes) CloseSelf(true, true);
  answer.closes = false;
}

}  // namespace tesselko
