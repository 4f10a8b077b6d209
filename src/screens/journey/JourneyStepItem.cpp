/*
 * Draws one step of the map in the look that fits its state. Init fixes the level, the award and
 * the journey's colour and has to come first, because SetData reads them each time the player's
 * level changes.
 */
#include "screens/journey/JourneyStepItem.h"

#include "framework/util/ColorUtils.h"
#include "progress/journey/JourneyDataManager.h"
#include "progress/journey/JourneyTextureLoader.h"

namespace tesselko {
namespace {

constexpr float EnlargedScale = 1.2f;

}  // namespace

void JourneyStepItem::Init(int stepLevel, bool hasAward) {
  level = stepLevel;
  isAwardStep = hasAward;
  const auto& journey = JourneyDataManager::Instance().journeyData;
  numColor = ColorUtils::ParseHexColor(journey ? journey->colorNum : "");

  levelText->SetText(std::to_string(level));
  levelText->SetColor(numColor);
  finishIcon->SetColor(numColor);
  markerImage->SetColor(numColor);
  ShowIcon(isAwardStep);
}

void JourneyStepItem::SetData(bool isCurrent, bool isFinished) {
  const bool awaitsAward = isAwardStep && !isFinished;
  // An ordinary step ahead shows a white number on the default icon. An award step ahead shows the
  // enlarged award icon without a number, and once finished it falls back to the normal icon at
  // scale 1.
  const bool looksAhead = !isCurrent && !isFinished && !isAwardStep;

  finishIcon->GetNode().SetActive(isFinished);
  levelText->GetNode().SetActive(!isFinished && !isAwardStep);
  levelText->SetColor(looksAhead ? Color::White() : numColor);
  defaultStepIcon->SetActive(looksAhead);
  currentMarker->SetActive(isCurrent);
  stepIcon->GetNode().SetLocalScale(isCurrent || awaitsAward ? EnlargedScale : 1).SetActive(!looksAhead);
  ShowIcon(awaitsAward);
}

// Where the journey's own icon failed to load, a plain one that ships with the game stands in.
void JourneyStepItem::ShowIcon(bool asAward) {
  const JourneyTextureLoader& loader = JourneyTextureLoader::Instance();
  Sprite icon = Sprite::FromTexture(asAward ? loader.awardIcon : loader.normalIcon);
  if (!icon) icon = Sprite::Load(asAward ? "journey/album" : "journey/step_plain");
  stepIcon->SetTexture(icon.texture);
  // The texture and its UV rectangle belong together, so both are replaced whenever the icon
  // changes.
  stepIcon->SetUvRect(icon.uv);
}

}  // namespace tesselko
