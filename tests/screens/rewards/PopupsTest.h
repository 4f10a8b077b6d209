#pragma once

#include "ads/AdsTest.h"
#include "framework/kit/Canvases.h"
#include "framework/menu/MenuController.h"
#include "framework/messaging/EventQueueManager.h"
#include "framework/messaging/MessageBus.h"
#include "saves/SaveAppService.h"
#include "screens/rewards/RewardPopups.h"

namespace tesselko {

// The popup canvas on its own, a balance of 100 stars, and ads that are ready after Prepare.
class PopupsTest : public AdsTest {
protected:
  struct Watcher : Trackable {
    void OnCoinsChanged() { ++coinMessages; }

    int coinMessages = 0;
    int queueTurns = 0;
  };

  void OnLaunch() override {
    AdsTest::OnLaunch();
    RegisterRewardPopups();
    Scenes::Root().AddChild("Scene", [](Node& root) {
      Kit::SceneServices(root);
      Kit::PopupCanvas(root);
    });
    SaveAppService::SetDiamand(100);
    MessageBus::Subscribe(GameMessage::CoinsChanged, watcher, &Watcher::OnCoinsChanged);
    RunFrames();
  }

  // More than one, so that a popup that advances the queue twice is caught.
  void QueueCounters() {
    for (int i = 0; i < 3; ++i) EventQueueManager::Instence().EnqueueEvent(watcher, [this] { ++watcher.queueTurns; });
  }

  static int Stars() { return SaveAppService::GetDiamand(); }
  static bool IsBackStackEmpty() { return Scenes::Find<MenuController>()->OverlaysStack().empty(); }

  void WatchAd() {
    ASSERT_TRUE(RunUntil(IsAdOnScreen));
    RunFor(3.2);
    CloseAd();
  }

  Watcher watcher;
};

}  // namespace tesselko
