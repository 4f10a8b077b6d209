#pragma once

#include <functional>
#include <optional>

#include "Tesselko.h"
#include "content/records/JourneyRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace tesselko {

// A postcard: its picture, its frame and the day it was earned.
class JourneyAwardPrefab : public Component {
public:
  // It is blank until its picture arrives. `onClick` may be empty; it is kept until the next Init,
  // so whatever it uses must live as long as this postcard.
  void Init(const JourneyAwardData& award, std::function<void()> onClick = {});

  // None before the first Init.
  const std::optional<JourneyAwardData>& AwardData() const { return awardData; }
  // Null until it has arrived.
  const TexturePtr& Picture() const { return rawImage->GetTexture(); }
  // What the picture is saved and shared as.
  static std::string PictureId(const JourneyAwardData& award) {
    return award.journeyName + std::to_string(award.awardId);
  }

  Handle<RawImage> rawImage;
  Handle<Image> frameImage;
  Sprite defFrame;
  Handle<Text> timeText;
  Handle<Button> button;

private:
  void ShowPicture(TexturePtr picture);
  void Request(std::string JourneyAwardData::* url, std::function<void(TexturePtr)> show);

  std::optional<JourneyAwardData> awardData;
};

// Any size of this shape will do.
constexpr Vec2 PostcardSize{520, 600};

// Gives the node that size; the caller places it.
void BuildJourneyAwardPrefab(Node& node);

}  // namespace tesselko
