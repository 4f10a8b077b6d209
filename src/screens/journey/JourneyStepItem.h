#pragma once

#include "Tesselko.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace tesselko {

// One stop on the journey's map. It takes its colour and icons from the journey that is loaded.
class JourneyStepItem : public Component {
public:
  void Init(int stepLevel, bool hasAward);
  // A step that is neither lies ahead.
  void SetData(bool isCurrent, bool isFinished);

  int Level() const { return level; }

  Handle<Image> finishIcon;
  Handle<Text> levelText;
  // The look of an ordinary step that lies ahead.
  Handle<Node> defaultStepIcon;
  Handle<RawImage> stepIcon;
  // Marks where the player is. Its image takes the journey's colour.
  Handle<Node> currentMarker;
  Handle<Image> markerImage;

private:
  void ShowIcon(bool asAward);

  Color numColor = Color::White();
  bool isAwardStep = false;
  int level = 0;
};

}  // namespace tesselko
