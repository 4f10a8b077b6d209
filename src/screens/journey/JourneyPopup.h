#pragma once

#include <optional>

#include "content/records/JourneyRecords.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/controls/TabToggleComponent.h"
#include "framework/kit/PictureFrame.h"
#include "framework/popups/PopupMenu.h"

namespace tesselko {

// Promotes the current journey. It takes a turn on the popup queue: closing passes the turn on, and playing empties
// the queue. It needs no open data.
class JourneyPopup : public PopupMenu {
public:
  // The node that is looked for when `journeyToggle` is not set.
  static constexpr const char* ToggleName = "JourneyToggle";

  void Open(AnyOpenData openData) override;
  void Close(bool animate) override;

  Handle<PictureFrame> imgHead;
  Handle<Text> txtTitle;
  Handle<Text> txtDisc;
  Handle<Text> txtTime;
  Handle<Button> playBtn;
  Handle<Button> closeBtn;
  Handle<TabToggleComponent> journeyToggle;

protected:
  void Awake() override;

private:
  void OnClickPlayBtn();
  void OnClickCloseBtn();

  std::optional<JourneyPopupData> journeyPopupData;
  Tween fade;
};

void BuildJourneyPopup(Node& node);

}  // namespace tesselko
