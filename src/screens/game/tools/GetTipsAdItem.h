#pragma once

#include <functional>

#include "Tesselko.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tesselko {

// The offer of free hints for a video, inside a ring that runs down. Its node shows only while the offer stands.
class GetTipsAdItem : public Component {
public:
  // Set before it wakes.
  Handle<Image> progressBorderImage;
  Handle<Button> adButton;
  Seconds totalShowTime = 15;

  // `action` hears true when the reward is earned and false when the time runs out, as long as `owner` lives. A video
  // that outlasts the offer still pays, so it may hear both.
  void TryShowAd(const Trackable& owner, std::function<void(bool)> action);
  void OnHide() { GetNode().SetActive(false); }

protected:
  void Awake() override { adButton->onClick.Connect(*this, &GetTipsAdItem::OnAdButtonClicked); }
  void Update() override;

private:
  void OnShow();
  void ResetCountdown(Seconds total);
  void OnAdButtonClicked();
  void Finish(bool earned);

  Seconds showTimer = 0;
  Signal<bool> getAdAction;
};

}  // namespace tesselko
