/*
 * Keeps a saved row choice next to an unsaved trial flag, and either one turns double rows on.
 * Large puzzles are counted in the preferences until the count has passed the trial entry. Setters
 * compare the combined state before and after, so listeners hear of a change only when what the
 * tray shows differs.
 */
#include "saves/SettingsGameManager.h"

#include <utility>

#include "engine/io/Preferences.h"

namespace tesselko {
namespace {

constexpr std::string_view KEY_IS_DOUBLE_ROW = "Settings_IsDoubleRow";
constexpr std::string_view KEY_LARGE_PUZZLE_ENTRY_COUNT = "Settings_LargePuzzleEntryCount";
// A puzzle is large when it has more pieces than this.
constexpr int AUTO_DOUBLE_ROW_MIN_PIECE_COUNT = 144;
constexpr int TrialEntry = 3;

void Store(std::string_view key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Flush();
}

}  // namespace

SettingsGameManager::SettingsGameManager() : isDoubleRow(Preferences::GetInt(KEY_IS_DOUBLE_ROW) == 1) {}

void SettingsGameManager::SetIsDoubleRow(bool value) {
  // Read before the trial flag is cleared. Choosing false during a trial writes nothing, since the
  // saved choice was false already, but still emits false; choosing true saves it and emits
  // nothing.
  const bool before = IsDoubleRow();
  isTemporaryDoubleRow = false;
  if (std::exchange(isDoubleRow, value) != value) Store(KEY_IS_DOUBLE_ROW, value);
  if (value != before) OnDoubleRowModeChanged.Emit(value);
}

void SettingsGameManager::TryAutoEnableDoubleRowForLargePuzzle(int pieceCount) {
  // 144 pieces do not count as large, 145 do. Games started with the saved choice on are not
  // counted.
  if (pieceCount <= AUTO_DOUBLE_ROW_MIN_PIECE_COUNT || isDoubleRow) return;
  const int entries = Preferences::GetInt(KEY_LARGE_PUZZLE_ENTRY_COUNT);
  if (entries > TrialEntry) return;
  Store(KEY_LARGE_PUZZLE_ENTRY_COUNT, entries + 1);
  // A stored 2 becomes 3 and starts the trial. A stored 3 becomes 4 without one, and from then on
  // the check above returns first.
  if (entries + 1 != TrialEntry) return;
  isTemporaryDoubleRow = true;
  OnDoubleRowModeChanged.Emit(true);
}

void SettingsGameManager::EndTemporaryDoubleRowTrial() {
  if (std::exchange(isTemporaryDoubleRow, false)) OnDoubleRowModeChanged.Emit(isDoubleRow);
}

}  // namespace tesselko
