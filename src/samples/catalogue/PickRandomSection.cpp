/*
 * Fills the section with random tiles that never repeat a pair of puzzle and piece count.
 * UnplayedOptions lists what has no save, and Fill draws from that list and uses it up.
 */
#include "samples/catalogue/PickRandomSection.h"

#include "framework/repositories/DataHandler.h"
#include "saves/SaveGameService.h"
#include "saves/Settings.h"

namespace tesselko {
namespace {

struct Candidate {
  PuzzleInfoPtr puzzle;
  // Never empty.
  std::vector<PuzzleSettingsPtr> options;
};

std::vector<Candidate> UnplayedOptions() {
  const std::vector<SavedGameData> saves = SaveGameService::GetAllSavedGames();
  std::vector<Candidate> candidates;
  for (const CategoryObject& category : DataHandler::Instance()->GetCategoryRepository().categories) {
    for (const PuzzleInfoPtr& puzzle : category.categoryObject) {
      // A copy, because the erasing below must not touch the puzzle's own options.
      std::vector<PuzzleSettingsPtr> options = puzzle->options;
      for (const SavedGameData& save : saves) {
        if (save.puzzleId == puzzle->id) std::erase(options, puzzle->FindSettings(save.settingsId));
      }
      if (!options.empty()) candidates.push_back({puzzle, std::move(options)});
    }
  }
  return candidates;
}

}  // namespace

void PickRandomSection::Fill() {
  std::vector<Candidate> candidates = UnplayedOptions();
  for (int i = 0; i < Settings::InternalAppSettings::HomeTabRandomPuzzleCount && !candidates.empty(); ++i) {
    // The draw is among puzzles, not options, so one with many piece counts left is no likelier
    // than another.
    const auto picked = candidates.begin() + Random::Shared().Range(0, static_cast<int>(candidates.size()));
    ShowNextTile().UpdateData(picked->puzzle, picked->options.front());
    // The puzzle stays in the draw with its next option, so it can appear again at another piece
    // count.
    picked->options.erase(picked->options.begin());
    if (picked->options.empty()) candidates.erase(picked);
  }
}

}  // namespace tesselko
