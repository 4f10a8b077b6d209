#pragma once

#include <optional>
#include <vector>

#include "content/records/JourneyRecords.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/popups/PopupMenu.h"

namespace tesselko {

struct RewardAnimOpenData : MenuOverlayOpenData {
  static constexpr int Stars = 0;

  // Only stars have an animation.
  int awardType = Stars;
  // Already in the balance.
  int addCount = 0;
  std::optional<JourneyAwardData> journeyAwardData;
};

// Shows stars that have just been added: they spray out and fly into a counter, which rolls up. Then it closes and lets
// the popup queue go on, as it does at once when it has nothing to show. Closed from outside, it leaves the queue
// alone.
class RewardAnimPopup : public PopupMenu {
public:
  void Open(AnyOpenData openData) override;
  // Chooses how many flying stars stand for `count`.
  void GetItemsNumber(int count);

  NodeTemplate itemTemplate;
  // Where the spray starts.
  Handle<Node> sprayOrigin;
  // Where the stars land. With none they vanish where they are.
  Handle<Node> targetRectTrans;
  Handle<Node> gemItem;
  Handle<Text> countText;
  Handle<Node> awardPanelItem;

protected:
  void OnDisable() override { CleanupAnimations(); }

private:
  Routine ShowRewardAnimation();
  Tween Spray(Node& item);
  Routine DoNativeFlyAnimation(Handle<Node> item, Seconds delay);
  void BumpTarget();
  Routine TextChange();
  Routine FinishNextFrame();
  void Finish();

  Tween RegisterTween(Tween tween);
  void DestroyItems();
  void CleanupAnimations();

  int numberOfItems = 10;
  // The balance before the stars were added.
  int startValue = 0;
  std::shared_ptr<RewardAnimOpenData> rewardAnimOpenData;
  std::vector<Handle<Node>> rewardList;
  std::vector<Tween> activeTweens;
};

void BuildRewardAnimPopup(Node& node);

}  // namespace tesselko
