#pragma once

#include "framework/popups/PopupMenu.h"
#include "progress/tutorials/NewbeeStep.h"

namespace tesselko {

struct NewBeeGameOverlayOpenData : MenuOverlayOpenData {
  NewbeeStepData data;
};

// A popup for a step of the first-run tutorial. All that it does is what any popup does.
class NewBeePopup : public PopupMenu {};

}  // namespace tesselko
