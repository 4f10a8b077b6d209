#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/popups/PopupMenu.h"
#include "screens/rewards/GetRewardOverlayOpenData.h"

namespace tesselko {

class JourneyAwardPrefab;
class NumTextComponent;

// Grants stars, shows an earned postcard or announces the lucky double. One opening pays once. The popup queue goes on
// when the stars have flown in, or the announcement is closed.
//
//   MenuController::ShowPopup<GetRewardPopup>(GetRewardOverlayOpenData{5,
//   GetRewardOverlayOpenData::RewardType::Daily});
class GetRewardPopup : public PopupMenu {
public:
  void Open(AnyOpenData openData) override;

  void OnClickedCommonRewardButton();
  void OnClickedVideoRewardButton();
  void ShareBtnClick();

  Handle<CanvasGroup> mObjButtonGroup;
  Handle<Node> mItemGroup;
  // The album, into which the postcard flies.
  Handle<Node> journeyAwardItem;
  Handle<Button> getButton;
  Handle<Button> adGetButton;
  Handle<Button> shareButton;
  Handle<Button> closeButton;
  Handle<Node> luckyDoubleText;
  Handle<NumTextComponent> numTextComponent;
  Handle<Node> congratulationTitalObj;
  Handle<Node> dailyTitalObj;
  Handle<Node> luckyDoubleTitalObj;
  Handle<Node> crystalObj;
  Handle<Node> luckyDoubleObj;
  // A Sway on its node is its animation.
  Handle<JourneyAwardPrefab> journeyAward;

  static constexpr int VideoMultiplier = 3;

protected:
  void Awake() override;
  void Update() override;

private:
  using RewardType = GetRewardOverlayOpenData::RewardType;

  bool IsOfType(RewardType type) const {
    return mGameMenuOverlayOpenData && mGameMenuOverlayOpenData->rewardType == type;
  }
  void ReportOpening() const;
  void SetTitle();
  void SetShowItem();
  void ShowPostcard();
  void SetDisplayedRewardAmount(int amount);
  Routine DelayShowButtons();

  // The stars that were added; none when this opening has paid already.
  std::optional<int> Pay(int multiplier);
  void OnRewardVideoCallBack();
  Routine GetAwardAnim();
  void OnCloseButtonClick();
  void ClosePopup();

  Vec2 defJourneyAwardPos;
  // Every opening has a copy of its own.
  std::shared_ptr<GetRewardOverlayOpenData> mGameMenuOverlayOpenData;
  std::optional<int> displayedRewardAmount;
  bool hasPaid = false;
};

void BuildGetRewardPopup(Node& node);

}  // namespace tesselko
