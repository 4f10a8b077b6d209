#pragma once

#include <functional>
#include <memory>

#include "framework/popups/PopupMenu.h"

namespace tesselko {

struct ResartGameOverlayOpenData : MenuOverlayOpenData {
  // The popup may outlast the caller, so capture handles.
  std::function<void()> OnClickRestartGame;
};

// Asks whether to throw a puzzle's progress away and start it again.
class RestartGamePopup : public PopupMenu {
public:
  void OnClickedRestartButton() {
    const auto data = OpenData().As<ResartGameOverlayOpenData>();
    if (data && data->OnClickRestartGame) data->OnClickRestartGame();
    CloseSelf(false, true);
  }

  void OnClickedCloseButton() { CloseSelf(false, true); }
};

void BuildRestartGamePopup(Node& node);

}  // namespace tesselko
