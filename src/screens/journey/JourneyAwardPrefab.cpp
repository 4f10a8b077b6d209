/*
 * Fills a postcard, which may be a reused tile, with an award and loads its two textures. Init
 * resets what the last award left behind, stores the new one, and then requests picture and frame,
 * which arrive later and separately.
 */
#include "screens/journey/JourneyAwardPrefab.h"

#include "analytics/AppAnalyticHandler.h"
#include "content/pictures/TextureService.h"

namespace tesselko {

void JourneyAwardPrefab::Init(const JourneyAwardData& award, std::function<void()> onClick) {
  // Tiles are reused, and must never show, save or share the postcard they held before.
  if (!awardData || awardData->awardUrl != award.awardUrl) ShowPicture(nullptr);
  // Without a frame url, or if its texture fails to load, this default stays.
  frameImage->SetSprite(defFrame);
  // Must precede the requests: they read their url from it, and compare with it again on arrival.
  awardData = award;
  // Otherwise a reused tile would also run the handlers of its earlier awards.
  button->onClick.DisconnectAll();
  button->onClick.Connect(*this, [award, onClick = std::move(onClick)] {
    if (onClick) onClick();
    AppAnalyticHandler::LogEventPostcardClickView(std::to_string(award.awardId), award.journeyName, award.level);
  });

  Request(&JourneyAwardData::awardUrl, [this](TexturePtr picture) { ShowPicture(std::move(picture)); });
  Request(&JourneyAwardData::awardFrameUrl,
          [this](TexturePtr frame) { frameImage->SetSprite(Sprite::FromTexture(std::move(frame))); });
  timeText->SetText(award.completeTime);
}

void JourneyAwardPrefab::ShowPicture(TexturePtr picture) {
  rawImage->SetEnabled(picture != nullptr);
  rawImage->SetTexture(std::move(picture));
}

// By the time a texture arrives this may be another postcard.
void JourneyAwardPrefab::Request(std::string JourneyAwardData::* url, std::function<void(TexturePtr)> show) {
  const std::string wanted = (*awardData).*url;
  TextureService* textures = TextureService::Instance();
  if (wanted.empty() || !textures) return;
  textures->RequestTexture(wanted, 0, false, *this, [this, url, wanted, show = std::move(show)](TexturePtr texture) {
    if (texture && (*awardData).*url == wanted) show(std::move(texture));
  });
}

}  // namespace tesselko
