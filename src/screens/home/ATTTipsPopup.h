#pragma once

#include "Tesselko.h"
#include "engine/core/Global.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "services/attribution/AttributionService.h"

namespace tesselko {

// A note on tracking, whose close button has the system ask for the player's permission.
class ATTTipsPopup : public Component {
public:
  Signal<> onCloseClickAction;

  void ClosePopup() {
    Locate<AttributionService>().RequestTrackingPermission();
    GetNode().SetActive(false);
    onCloseClickAction.Emit();
  }
};

// Covers its parent, and is shown by activating its node.
void BuildATTTipsPopup(Node& node);

}  // namespace tesselko
