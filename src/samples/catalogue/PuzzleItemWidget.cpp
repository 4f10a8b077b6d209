/*
 * Shows a puzzle's picture and builds one button for each of its options, replacing those of an
 * earlier puzzle.
 */
#include "samples/catalogue/PuzzleItemWidget.h"

#include "engine/ui/Button.h"
#include "samples/catalogue/PuzzleDisplay.h"

namespace tesselko {

void PuzzleItemWidget::Awake() {
  GetNode().Get<Button>()->onClick.Connect(*this, &PuzzleItemWidget::OnButtonClick);
}

void PuzzleItemWidget::SetPuzzleInfo(PuzzleInfoPtr puzzle) {
  puzzleInfo = std::move(puzzle);
  ShowPicture(*icon, *puzzleInfo);
  for (PuzzleSettingWidget* widget : std::exchange(puzzleSettingsWidgets, {})) widget->GetNode().Destroy();
  for (const PuzzleSettingsPtr& option : puzzleInfo->options) {
    // Placed below this tile, so that the button can find it by searching its parents.
    puzzleSettingsWidgets.emplace_back(settingTemplate.Instantiate(*settingsParent).Get<PuzzleSettingWidget>());
    puzzleSettingsWidgets.back()->SetPuzzleSettings(option);
  }
}

// Goes through the first button's OpenPuzzle, so its question about a saved game is asked here
// too. With no options a click does nothing.
void PuzzleItemWidget::OnButtonClick() {
  if (!puzzleSettingsWidgets.empty()) puzzleSettingsWidgets.front()->OpenPuzzle();
}

}  // namespace tesselko
