#pragma once

#include "engine/ui/Text.h"
#include "framework/repositories/PuzzleInfoObject.h"

namespace tesselko {

class MenuController;
class PuzzleItemWidget;

// One piece count of the puzzle tile above it. The Button on its node plays that.
class PuzzleSettingWidget : public Component {
public:
  void SetPuzzleSettings(PuzzleSettingsPtr option);
  // Asks first when the puzzle has a saved game.
  void OpenPuzzle();

  Handle<Text> label;

protected:
  void Awake() override;

private:
  void LoadPuzzle(bool tryLoad) const;

  Handle<PuzzleItemWidget> puzzleItemWidget;
  Handle<MenuController> menuController;
  PuzzleSettingsPtr puzzleSettingsObject;
};

}  // namespace tesselko
