#include "screens/journey/JourneyAwardPrefab.h"

#include "analytics/AppAnalyticHandler.h"
#include "content/pictures/TextureService.h"

namespace tesselko {

void JourneyAwardPrefab::Init(const JourneyAwardData& award, std::function<void()> onClick) {
  awardData = award;
  button->onClick.DisconnectAll();
  button->onClick.Connect(*this, [award, onClick = std::move(onClick)] {
    if (onClick) onClick();
    AppAnalyticHandler::LogEventPostcardClickView(std::to_string(award.awardId), award.journeyName, award.level);
  });

  Request(&JourneyAwardData::awardUrl, [this](TexturePtr picture) { rawImage->SetTexture(std::move(picture)); });
  if (award.awardFrameUrl.empty()) frameImage->SetSprite(defFrame);
  Request(&JourneyAwardData::awardFrameUrl,
          [this](TexturePtr frame) { frameImage->SetSprite(Sprite::FromTexture(std::move(frame))); });
  timeText->SetText(award.completeTime);
}

// Tiles are reused, so by the time a texture arrives this may be another postcard.
void JourneyAwardPrefab::Request(std::string JourneyAwardData::* url, std::function<void(TexturePtr)> show) {
  const std::string wanted = (*awardData).*url;
  TextureService* textures = TextureService::Instance();
  if (wanted.empty() || !textures) return;
  textures->RequestTexture(wanted, 0, false, *this, [this, url, wanted, show = std::move(show)](TexturePtr texture) {
    if (texture && (*awardData).*url == wanted) show(std::move(texture));
  });
}

}  // namespace tesselko
