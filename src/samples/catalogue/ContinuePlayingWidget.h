/*
 * Extends the play tile with a progress label and makes its click ask for the saved game.
 */
#pragma once

#include <fmt/format.h>

#include "samples/catalogue/PlayRadomWidget.h"

namespace tesselko {

// The tile of a saved game.
class ContinuePlayingWidget : public PlayRadomWidget {
public:
  using PlayRadomWidget::UpdateData;
  // The using line keeps the two-argument overload visible, which this one would otherwise hide.
  void UpdateData(PuzzleInfoPtr puzzle, PuzzleSettingsPtr settings, int progressPercent) {
    progressLabel->SetText(fmt::format("{}%", progressPercent));
    UpdateData(std::move(puzzle), std::move(settings));
  }
  bool LoadSavedGame() const override { return true; }

  Handle<Text> progressLabel;
};

}  // namespace tesselko
