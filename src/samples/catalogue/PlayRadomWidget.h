#pragma once

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/repositories/PuzzleInfoObject.h"

namespace tesselko {

// A tile that stands for one puzzle at one piece count. The Button on its node plays it.
class PlayRadomWidget : public Component {
public:
  virtual void UpdateData(PuzzleInfoPtr puzzle, PuzzleSettingsPtr settings);
  virtual bool LoadSavedGame() const { return false; }

  Handle<RawImage> icon;
  Handle<Text> puzzleSettingLabel;

protected:
  void Awake() override;

private:
  void OnClick();

  PuzzleInfoPtr puzzleInfoObject;
  PuzzleSettingsPtr puzzleSetting;
};

}  // namespace tesselko
