/*
 * Fills the popup from the current journey when it opens and handles its two ways out. The close
 * button fades the popup, lets the event queue go on and then closes. The play button closes at
 * once, empties the queue and selects the journey tab. Both meet again in Close, which has to tell
 * a popup that has already faded from one still in view.
 */
#include "screens/journey/JourneyPopup.h"

#include "analytics/AppAnalyticHandler.h"
#include "content/pictures/TextureService.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "framework/messaging/EventQueueManager.h"
#include "framework/tween/TweenBase.h"
#include "framework/util/TimeFormatUtils.h"
#include "progress/journey/JourneyDataManager.h"

namespace tesselko {

void JourneyPopup::Awake() {
  PopupMenu::Awake();
  playBtn->onClick.Connect(*this, &JourneyPopup::OnClickPlayBtn);
  closeBtn->onClick.Connect(*this, &JourneyPopup::OnClickCloseBtn);
  for (TabToggleComponent* toggle : Scenes::Root().GetAllInChildren<TabToggleComponent>()) {
    // A toggle that is already set is kept; otherwise the first one with the right name wins. If
    // there is none, playing just skips the change of tab.
    if (!journeyToggle && toggle->GetNode().Name() == ToggleName) journeyToggle = toggle;
  }
}

// The popup's own tween fades it in.
void JourneyPopup::Open(AnyOpenData openData) {
  PopupMenu::Open(std::move(openData));
  // The popup holds its own copy, which OnClickPlayBtn still reads after closing.
  journeyPopupData = JourneyDataManager::Instance().journeyPopupData;
  if (!journeyPopupData) return CloseSelf(true, true);

  const JourneyPopupData& journey = *journeyPopupData;
  if (TextureService* textures = TextureService::Instance()) {
    textures->RequestTexture(journey.headPicUrl, 0, false, *this, [this](TexturePtr head) {
      // The rest of the popup does not wait for the picture, and a failed download leaves the
      // frame as it is.
      if (head) imgHead->SetPicture(std::move(head));
    });
  }
  AppAnalyticHandler::LogEventTravelPopupShow(std::to_string(journey.journeyId), journey.journeyName);
  txtTitle->SetText(journey.journeyName);
  txtDisc->SetText(journey.journeyDisc);
  txtTime->SetText(TimeFormatUtils::FormatCountdownFromUnix(journey.onlineEndTime));
}

// A closing animation starts from the full look, and would flash a popup that has faded away back into view.
void JourneyPopup::Close(bool animate) {
  fade.Kill();
  const bool hasFaded = GetNode().Get<CanvasGroup>()->Alpha() == 0;
  PopupMenu::Close(animate && !hasFaded);
  if (hasFaded) GetNode().SetActive(false);
}

void JourneyPopup::OnClickCloseBtn() {
  BlockInput();
  // The opening tween also drives the alpha and would work against the fade if it were still
  // running.
  tween->StopTween(false);
  fade = Fade(*GetNode().Get<CanvasGroup>(), 0, Theme::FadeTime).OnComplete(*this, [this] {
    EventQueueManager::Instence().ProcessNextEvent();
    CloseSelf(true, true);
  });
}

void JourneyPopup::OnClickPlayBtn() {
  CloseSelf(true, true);
  EventQueueManager::Instence().ClearQueue();
  if (journeyToggle) journeyToggle->SelectToggle();
  AppAnalyticHandler::LogEventTravelPopupClick(std::to_string(journeyPopupData->journeyId),
                                               journeyPopupData->journeyName);
}

}  // namespace tesselko
