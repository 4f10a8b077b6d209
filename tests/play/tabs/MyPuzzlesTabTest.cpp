/*
 * Fills, empties and reopens the player's own lists and the settings page, and checks that both
 * outlast a relaunch. Games are started and left through the normal screens, so the lists show
 * what the game itself saved. Settings are read twice after the relaunch, from the services that
 * use them and from the switches that display them.
 */
#include <gmock/gmock.h>

#include "framework/audio/AudioService.h"
#include "play/tabs/TabScenario.h"
#include "saves/SettingsGameManager.h"
#include "screens/settings/SettingsPanel.h"
#include "services/url/LocalUrlOpener.h"

namespace tesselko {
namespace {

class MyPuzzlesTabTest : public TabScenario {
protected:
  std::vector<std::string> PicturesInView() {
    std::vector<std::string> ids;
    for (const auto* tile : InView()) ids.push_back(tile->ItemData()->PictureID());
    return ids;
  }

  void ChooseList(const std::string& name) {
    Tap("Lists/" + name);
    RunFor(1);
  }

  SettingsPanel& OpenSettings() {
    OpenTab("MyPuzzles");
    Tap("MyPuzzlesPanel/Header/Settings");
    RunFor(1);
    return *AwaitNode("SettingsPanel").Get<SettingsPanel>();
  }
};

using testing::ElementsAre;

TEST_F(MyPuzzlesTabTest, HalfPlayedGamesAreListedNewestFirstAfterARelaunchAndMoveOverWhenFinished) {
  const std::string first = StartGame()->PictureID();
  ASSERT_TRUE(Player().Place(18));
  RunFor(1);
  // Read back from the game rather than taken as 18, because the percentage and the resumed game
  // are both held against it.
  const int placed = ScriptedPlayer::PlacedCount();
  LeaveGame();
  const std::string second = StartGame([&](const auto& picture) { return picture.PictureID() != first; })->PictureID();
  ASSERT_TRUE(Player().Place(1));
  RunFor(1);
  LeaveGame();

  RelaunchToMainScene();
  OpenTab("MyPuzzles");
  Shot("my-progress");
  ASSERT_THAT(PicturesInView(), ElementsAre(second, first));
  // The percentage of 36 pieces is rounded up: 19 placed are 52.8 percent, and (1900 + 35) / 36
  // gives 53. For 18 placed, 1835 / 36 stays at an exact 50.
  EXPECT_EQ(InView()[1]->mProgress->GetText(), fmt::format("{}%", (placed * 100 + 35) / 36));

  PlayTile(1);
  EXPECT_EQ(ScriptedPlayer::PlacedCount(), placed);
  FinishAndLeaveGame();
  EXPECT_THAT(PicturesInView(), ElementsAre(second));
  ChooseList("Finished");
  Shot("my-finished");
  EXPECT_THAT(PicturesInView(), ElementsAre(first));
  EXPECT_FALSE(FindActive("NoneFinished"));
}

TEST_F(MyPuzzlesTabTest, EachEmptyListHasItsOwnHintWhoseButtonLeadsHome) {
  const std::pair<const char*, const char*> hints[]{
      {"InProgress", "NoneInProgress"}, {"Finished", "NoneFinished"}, {"Unlocked", "NoneUnlocked"}};
  for (const auto& [list, hint] : hints) {
    OpenTab("MyPuzzles");
    ChooseList(list);
    Shot(fmt::format("my-empty-{}", list));
    // Compares pointers, not texts, which works because both sides come from the same array. One
    // of the three hints has to be active and the other two must not be.
    for (const auto& other : hints) EXPECT_EQ(FindActive(other.second) != nullptr, other.second == hint) << list;
    Tap("Action/Go");
    RunFor(1);
    EXPECT_TRUE(FindActive("HomePanel"));
    EXPECT_FALSE(FindActive("MyPuzzlesPanel"));
  }
}

TEST_F(MyPuzzlesTabTest, SettingsAreStoredAndShownAgainAfterARelaunch) {
  OpenSettings();
  for (const char* row : {"Sound", "Vibration", "DoubleRow"}) Tap(fmt::format("{}/Switch", row));
  RelaunchToMainScene();
  EXPECT_TRUE(AudioService::IsMusicMute());
  EXPECT_TRUE(AudioService::IsVibrationMute());
  EXPECT_TRUE(SettingsGameManager::Instance().IsDoubleRow());

  const SettingsPanel& settings = OpenSettings();
  EXPECT_FALSE(settings.toggleMusic->IsOn());
  EXPECT_FALSE(settings.toggleVibration->IsOn());
  EXPECT_TRUE(settings.toggleDoubleRow->IsOn());
  // The tap accounts for this one entry. Setting the switch to its stored state on the reopened
  // page must not count as a change.
  EXPECT_EQ(log.Count("toggleDoubleRow"), 1);
}

TEST_F(MyPuzzlesTabTest, LinksOpenHalfASecondAfterTheirTapEvenIfThePageIsLeft) {
  OpenSettings();
  // Held by reference, so links that open later appear in it. The cast throws if another kind of
  // opener is installed.
  const auto& opened = dynamic_cast<LocalUrlOpener&>(Locate<UrlOpener>()).Requests();
  Fingers().Tap(AwaitNode("Privacy"));
  Fingers().Tap(AwaitNode("Terms"));
  EXPECT_TRUE(opened.empty());
  Fingers().Tap(AwaitNode("Header/Back"));
  // Runs past the half second with the page already closed. Both links must still open, in the
  // order of their taps.
  RunFor(0.6);
  EXPECT_THAT(opened, ElementsAre(testing::EndsWith("/privacy.html"), testing::EndsWith("/terms")));
  EXPECT_EQ(ActiveCanvas(), "MainMenuCanvas");
}

}  // namespace
}  // namespace tesselko
