#pragma once

#include "Tesselko.h"
#include "engine/core/Global.h"
#include "engine/core/Signal.h"

namespace tesselko {

// Whether the tray shows two rows of pieces: by the player's choice, or as a trial that lasts one game and is given
// once, on the third large puzzle.
class SettingsGameManager {
public:
  SettingsGameManager();
  static SettingsGameManager& Instance() { return Global<SettingsGameManager>(); }

  bool IsDoubleRow() const { return isTemporaryDoubleRow || isDoubleRow; }
  // The player's choice, which also ends a trial.
  void SetIsDoubleRow(bool value);

  // For the game screen, whenever it starts a game and when it closes.
  void TryAutoEnableDoubleRowForLargePuzzle(int pieceCount);
  void EndTemporaryDoubleRowTrial();

  // Carries the new IsDoubleRow().
  Signal<bool> OnDoubleRowModeChanged;

private:
  bool isDoubleRow;
  bool isTemporaryDoubleRow = false;
};

}  // namespace tesselko
