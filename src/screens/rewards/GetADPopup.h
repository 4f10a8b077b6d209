#pragma once

#include "engine/ui/Button.h"
#include "framework/popups/PopupMenu.h"

namespace tesselko {

struct GetADOpenData : MenuOverlayOpenData {};

// Offers free stars for watching a video. It closes as the video starts; the stars come with the video's reward.
class GetADPopup : public PopupMenu {
public:
  static constexpr int FreeStars = 10;

  void OnClickWatchAd();

  Handle<Button> wacthAdButton;

protected:
  void Awake() override;
};

void BuildGetADPopup(Node& node);

}  // namespace tesselko
