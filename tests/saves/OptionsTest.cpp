/*
 * Checks that settings survive a relaunch and that the trial of two tray rows starts and ends when
 * it should. The tests relaunch between steps, so that the answers come from stored preferences
 * instead of memory.
 */
#include "engine/io/Preferences.h"
#include "saves/SettingsGameManager.h"
#include "saves/SettingsService.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using Options = HostTest;

TEST_F(Options, SwitchesHaveDefaultsAndAreRemembered) {
  EXPECT_TRUE(SettingsService::GetSettingValue(SettingsOptions::FreeSnap));
  EXPECT_FALSE(SettingsService::GetSettingValue(SettingsOptions::Rotation));
  SettingsService::SetSettingValue(SettingsOptions::ShufflePieces, false);
  Relaunch();
  EXPECT_FALSE(SettingsService::GetSettingValue(SettingsOptions::ShufflePieces));
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Preferences::GetInt("App_Settings_ShufflePieces", -1), 0);
}

TEST_F(Options, OnlyTheThirdLargePuzzleTriesTwoRows) {
  std::vector<bool> rows;
  // 144 is not large and does not count. The others make entries one, two, three (the trial) and
  // four, and the last 400 leaves the stored count at 4.
  for (const int pieces : {225, 144, 400, 225, 400, 400}) {
    SettingsGameManager::Instance().TryAutoEnableDoubleRowForLargePuzzle(pieces);
    rows.push_back(SettingsGameManager::Instance().IsDoubleRow());
    Relaunch(Exit::Kill);
  }
  EXPECT_EQ(rows, (std::vector{false, false, false, true, false, false}));
  EXPECT_EQ(Preferences::GetInt("Settings_LargePuzzleEntryCount"), 4);
}

TEST_F(Options, KeepingTwoRowsDuringTheTrialChangesNothingVisible) {
  auto& manager = SettingsGameManager::Instance();
  std::vector<bool> heard;
  const Trackable listener;
  manager.OnDoubleRowModeChanged.Connect(listener, [&](bool value) { heard.push_back(value); });
  for (int start = 0; start < 3; ++start) manager.TryAutoEnableDoubleRowForLargePuzzle(225);
  // The trial has already announced true. Keeping the mode makes it the player's own, so ending
  // the trial neither announces anything nor turns it off.
  manager.SetIsDoubleRow(true);
  manager.EndTemporaryDoubleRowTrial();
  EXPECT_EQ(heard, std::vector{true});
  Relaunch(Exit::Kill);
  EXPECT_TRUE(SettingsGameManager::Instance().IsDoubleRow());
}

}  // namespace
}  // namespace tesselko
