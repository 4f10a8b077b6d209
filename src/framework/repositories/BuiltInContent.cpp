/*
 * Puts the shipped content together for a scene: sounds and effects come ready from their own
 * loaders, popups are registered as builders under their type, and each cut is wrapped as a shared
 * record.
 */
#include "framework/repositories/BuiltInContent.h"

#include "cutter/CutCatalogue.h"
#include "framework/effects/StockEffects.h"
#include "framework/popups/PromptOverlay.h"
#include "framework/popups/RestartGamePopup.h"
#include "framework/popups/ToastPopup.h"

namespace tesselko {

BuiltInContent BuiltInContent::LoadShipped() {
  BuiltInContent content{.audioRepository = AudioRepository::LoadShipped(), .effectRepository = StockEffects()};
  content.uiRepository.Add<ToastPopup>(BuildToastPopup);
  content.uiRepository.Add<RestartGamePopup>(BuildRestartGamePopup);
  content.uiRepository.Add<PromptOverlay>(BuildPromptOverlay);
  // The catalogue's order is kept, since DataHandler::GetPuzzleSettingsIndex gives out positions
  // in this list.
  for (PuzzleSettings& settings : CutCatalogue::Load()) {
    content.puzzleSettingsObjects.push_back(
        std::make_shared<PuzzleSettingsObject>(PuzzleSettingsObject{std::move(settings)}));
  }
  return content;
}

}  // namespace tesselko
