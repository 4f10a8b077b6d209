#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/menu/MenuOverlay.h"

namespace tesselko {

// A question with up to two answers, on any controller: get it with GetOverlay, fill it in, then open it.
//
// An answer without a callback closes the dialog. One with a callback closes it only if CloseOnAccept or
// CloseOnReject has been called since the last press, which the callback itself may do.
class PromptOverlay : public MenuOverlay {
public:
  // The dialog may outlast the caller, so capture handles.
  using Callback = std::function<void()>;

  // An empty text hides its part.
  void SetPromptData(std::string titleText, std::string descriptionText, std::string acceptText, std::string rejectText,
                     Callback onAccept = {}, Callback onReject = {});
  void SetButtonsEvents(Callback onAccept, Callback onReject);
  void CloseOnAccept() { accepting.closes = true; }
  void CloseOnReject() { rejecting.closes = true; }

  void Accept() { Give(accepting); }
  void Reject() { Give(rejecting); }
  void OnBack() override { Reject(); }

  // All but the title may be missing.
  Handle<Text> title;
  Handle<Text> description;
  Handle<Text> accept;
  Handle<Text> reject;
  Handle<Button> acceptButton;
  Handle<Button> rejectButton;

protected:
  void Awake() override;

private:
  struct Answer {
    Callback callback;
    bool closes = false;
  };

  void Give(Answer& answer);

  Answer accepting;
  Answer rejecting;
};

void BuildPromptOverlay(Node& node);

}  // namespace tesselko
