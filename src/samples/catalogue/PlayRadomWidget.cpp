/*
 * Remembers the puzzle and piece count that the tile shows, and plays them at a click.
 */
#include "samples/catalogue/PlayRadomWidget.h"

#include "samples/catalogue/PuzzleDisplay.h"
#include "samples/gameplay/GameplayMenuController.h"

namespace tesselko {

void PlayRadomWidget::Awake() {
  GetNode().Get<Button>()->onClick.Connect(*this, &PlayRadomWidget::OnClick);
}

// Must come before the first click, since OnClick dereferences the puzzle.
void PlayRadomWidget::UpdateData(PuzzleInfoPtr puzzle, PuzzleSettingsPtr settings) {
  puzzleInfoObject = std::move(puzzle);
  puzzleSetting = std::move(settings);
  ShowPicture(*icon, *puzzleInfoObject);
  puzzleSettingLabel->SetText(GridText(*puzzleSetting));
}

void PlayRadomWidget::OnClick() {
  // LoadSavedGame is virtual: a derived tile decides here whether the save is loaded.
  GameplayMenuController::Play(*puzzleInfoObject, puzzleSetting, LoadSavedGame());
}

}  // namespace tesselko
