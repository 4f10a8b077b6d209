/*
 * Plays a puzzle at one piece count, at a click on its own button or on the tile around it.
 * Without a save the game starts at once; otherwise a prompt asks, and either answer ends in
 * LoadPuzzle.
 */
#include "samples/catalogue/PuzzleSettingWidget.h"

#include "framework/localization/Localize.h"
#include "framework/popups/PromptOverlay.h"
#include "samples/catalogue/PuzzleDisplay.h"
#include "samples/catalogue/PuzzleItemWidget.h"
#include "samples/gameplay/GameplayMenuController.h"
#include "saves/SaveGameService.h"

namespace tesselko {

void PuzzleSettingWidget::Awake() {
  GetNode().Get<Button>()->onClick.Connect(*this, &PuzzleSettingWidget::OpenPuzzle);
  // Searched for upwards, so the button must already hang inside a tile and a menu.
  puzzleItemWidget = GetNode().GetInParents<PuzzleItemWidget>();
  menuController = GetNode().GetInParents<MenuController>();
}

void PuzzleSettingWidget::SetPuzzleSettings(PuzzleSettingsPtr option) {
  puzzleSettingsObject = std::move(option);
  label->SetText(GridText(*puzzleSettingsObject));
}

void PuzzleSettingWidget::OpenPuzzle() {
  // Looks for a save by puzzle alone, whatever piece count this button stands for.
  if (!SaveGameService::HaveSaveFile(puzzleItemWidget->PuzzleId())) {
    LoadPuzzle(/*tryLoad=*/false);
    return;
  }
  // Makes the callback for one answer. It holds a handle and tests it when called, because the
  // tile may be destroyed while the prompt is open.
  const auto answer = [self = Handle{this}](bool tryLoad) {
    return [self, tryLoad] {
      if (self) self->LoadPuzzle(tryLoad);
    };
  };
  auto* prompt = menuController->GetOverlay<PromptOverlay>();
  prompt->SetPromptData(Localize("Load Game?"), "", Localize("Yes"), Localize("No"), answer(true), answer(false));
  prompt->CloseOnAccept();
  prompt->CloseOnReject();
  menuController->OpenOverlay(prompt);
}

void PuzzleSettingWidget::LoadPuzzle(bool tryLoad) const {
  GameplayMenuController::Play(*puzzleItemWidget->PuzzleInfo(), puzzleSettingsObject, tryLoad);
}

}  // namespace tesselko
