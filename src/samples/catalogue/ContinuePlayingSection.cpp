/*
 * Turns saved games into tiles, with the progress worked out from the save and the size of its
 * grid.
 */
#include "samples/catalogue/ContinuePlayingSection.h"

#include "framework/repositories/DataHandler.h"
#include "saves/PuzzleProgress.h"
#include "saves/SaveGameService.h"

namespace tesselko {

void ContinuePlayingSection::Fill() {
  for (const SavedGameData& save : SaveGameService::GetAllSavedGames()) {
    const PuzzleInfoPtr puzzle = DataHandler::Instance()->GetCategoryRepository().FindPuzzleInfoById(save.puzzleId);
    const PuzzleSettingsPtr option = puzzle ? puzzle->FindSettings(save.settingsId) : nullptr;
    // One test covers both an unknown puzzle and a piece count that the puzzle does not offer.
    if (!option) continue;
    const PuzzleSettings& settings = option->puzzleSettings;
    ShowNextTile().UpdateData(puzzle, option, PuzzleTools::GetProgress(save, settings.columns, settings.rows));
  }
}

}  // namespace tesselko
