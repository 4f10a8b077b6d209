/*
 * Plays journeys from end to end, from the puzzle that unlocks the tab to a journey that is
 * finished or replaced by a new one. A test saves some progress, opens the map and goes on by taps
 * and finished puzzles, and the scenario's steps throw when an expected screen does not come.
 * Analytics are checked along the way with TakeJourneyEvents, which empties the record, so each
 * check sees only what happened since the one before.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "play/journey/JourneyScenario.h"
#include "saves/GameState.h"
#include "saves/SaveAppService.h"
#include "screens/home/tiles/BasePictureItemViewComponent.h"
#include "screens/journey/JourneyAwardPanel.h"

namespace tesselko {
namespace {

using JourneyRoad = JourneyScenario;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

// The parameters that the journey events share, kept without braces so that other fields can stand
// before or after them. In a format string, {{{}}} gives a literal brace, this text and a closing
// brace.
constexpr auto ServedJourney = R"("travel_id":"1001","travel_name":"Sunrise Valley")";

class JourneyUnlocking : public JourneyScenario {
protected:
  JourneyUnlocking() { withJourneyPopup = true; }
};

TEST_F(JourneyUnlocking, TheFifthPuzzleUnlocksTheTabAndThePopupLeadsToTheMap) {
  HaveCompleted(4);
  OpenTab();
  AwaitText("1 more to go");
  EXPECT_TRUE(FindActive("JourneyToggle/Lock"));
  // As long as the tab is locked, opening it must not ask the server for a journey.
  EXPECT_TRUE(server.Requests(JourneyPath).empty());

  TapText("Home");
  RunFor(2);
  for (auto* tile : AwaitNode("MainMenuCanvas").GetAllInChildren<BasePictureItemViewComponent>()) {
    // Passes over tiles that are inactive, have no data yet or carry mSCategoryPicItemData. The
    // first tile left is tapped, and the break keeps it to one tap.
    if (!tile->IsActiveAndEnabled() || !tile->ItemData() || !tile->ItemData()->mSCategoryPicItemData) continue;
    Fingers().Tap(tile->GetNode());
    break;
  }
  Tap("Play");
  FinishPuzzle();
  ClaimStars();
  Tap("BackButton");

  AwaitText("Sunrise Valley");
  EXPECT_THAT(TakeJourneyEvents(), Contains(fmt::format("travel_popup_show{{{}}}", ServedJourney)));
  Tap("JourneyPopup/Body/Card/Column/Play");
  AwaitText("Level 1");
  const std::vector<std::string> events = TakeJourneyEvents();
  ASSERT_FALSE(events.empty());
  // The click has to be the first event, ahead of those that the opening map reports.
  EXPECT_EQ(events.front(), fmt::format("travel_popup_click{{{}}}", ServedJourney));
  RunFor(1);
  EXPECT_TRUE(Map().IsCurrent());
  EXPECT_FALSE(FindActive("Locked"));
  EXPECT_FALSE(FindActive("JourneyToggle/Lock"));
  EXPECT_EQ(LevelsShowing("Current"), std::vector{1});
}

TEST_F(JourneyRoad, NextLeadsThroughEveryGameTypeToAPostcardThatCanBeSaved) {
  HaveReached(1);
  OpenMap();
  EXPECT_THAT(TakeJourneyEvents(),
              Contains(fmt::format(R"(travel_page_show{{"page_show_source":"tab",{}}})", ServedJourney)));
  PlayFromMap();
  // The image id is not fixed here, so the match is split around it: one part ends where the id
  // begins and the other starts after it. Only the second goes through fmt::format, which is why
  // only its closing brace is doubled.
  EXPECT_THAT(TakeJourneyEvents(),
              Contains(AllOf(StartsWith(R"(travel_level_enter{"image_id":")"),
                             HasSubstr(fmt::format(R"("level_num":1,"level_type":"FinalTouch","total_pieces":"36",)"
                                                   R"("missing_pieces":"6",{}}})",
                                                   ServedJourney)))));
  // Levels 1 and 2 end with stars alone and lead on by the same button. Level 3 ends with a
  // postcard, so it is played after the loop.
  for (const GameType type : {GameType::FinalTouch, GameType::BlockFit}) {
    EXPECT_EQ(GameState::CurrentGameType(), type);
    Shot(fmt::format("level-{}", GameState::NameOf(type)));
    FinishPuzzle();
    ClaimStars();
    AwaitText("Let's continue to the next level");
    Shot("level-done");
    // Finishing has already moved the journey on, so after level 1 this button reads "Level 2".
    TapText(fmt::format("Level {}", Journeys().GetJourneyCurrentLevel()));
    AwaitLevel();
  }
  EXPECT_EQ(GameState::CurrentGameType(), GameType::PieceHunter);
  Shot("level-PieceHunter");
  FinishPuzzle();

  const int stars = SaveAppService::GetDiamand();
  const Node& postcard = AwaitNode("PostcardStage/Postcard");
  AwaitNode("Buttons/Claim");
  EXPECT_THAT(TakeJourneyEvents(), Contains(fmt::format(R"(postcard_obtained{{{},"level_num":3}})", ServedJourney)));
  RunFor(1);
  Shot("postcard-won");
  Tap("Buttons/Claim");
  const Node& album = AwaitNode("Content/Album");
  // The won postcard has to fly to the album, so the two nodes must meet within two seconds.
  EXPECT_TRUE(RunUntil([&] { return glm::distance(postcard.Position(), album.Position()) < 0.05f; }, 2));
  ClaimStars();
  EXPECT_EQ(SaveAppService::GetDiamand(), stars + 2 * 5) << "a postcard level pays twice";

  TapText("Back to map");
  AwaitNode("Controls/Play");
  RunFor(1);
  EXPECT_EQ(LevelsShowing("Finished"), (std::vector{1, 2, 3}));
  EXPECT_EQ(LevelsShowing("Current"), std::vector{4});

  Tap("Controls/Album");
  Tap("Tile/Postcard");
  AwaitText("Sunrise Valley");
  EXPECT_THAT(TakeJourneyEvents(), Contains(R"(award_page_show{"page_show_source":"travel"})"));
  Tap("Body/Save");
  AwaitText("Picture saved in album");
  // The message alone would not prove that anything was written, so the folder is counted too.
  EXPECT_EQ(Files::List(Paths::Get().pictures / "Tesselko").size(), 1u);
}

TEST_F(JourneyRoad, ALevelLeftByQuittingContinuesWithoutTheServer) {
  HaveReached(1);
  OpenMap();
  PlayFromMap();
  ASSERT_TRUE(Player().Place(2));
  RunFor(1);
  const int placed = ScriptedPlayer::PlacedCount();

  log.Allow("");
  // With the server stopped before the relaunch, the journey, the picture and the placed pieces
  // can only come from what was saved.
  server.Stop();
  Relaunch();
  OpenMap();
  AwaitText("Continue");
  PlayFromMap();
  EXPECT_EQ(ScriptedPlayer::PlacedCount(), placed);
  FinishPuzzle();
  EXPECT_EQ(Journeys().GetJourneyCurrentLevel(), 2);
}

TEST_F(JourneyRoad, ANewJourneyStartsAtLevelOneAndKeepsTheAlbum) {
  HaveReached(3);
  OpenMap();
  PlayFromMap();
  // Level 3 wins a postcard, but nothing is claimed here. The album can only show it at the end if
  // it was saved without the claim.
  FinishPuzzle();

  server.SetJourneyId(ServedJourneyId + 1);
  Relaunch();
  AwaitMainScene();
  Tap("Head/Close");
  RunFor(1);
  OpenMap();
  AwaitText("Level 1");
  RunFor(1);
  EXPECT_EQ(LevelsShowing("Current"), std::vector{1});
  EXPECT_TRUE(LevelsShowing("Finished").empty());

  TapText("My Puzzles");
  Tap("Header/Album");
  AwaitNode("Tile/Postcard");
}

TEST_F(JourneyRoad, TheLastLevelEndsTheJourney) {
  HaveReached(JourneyDataManager::MaxLevel);
  OpenMap();
  PlayFromMap();
  FinishPuzzle();
  Tap("Buttons/Claim");
  // The postcard and the stars are both claimed at Buttons/Claim. The wait lets the first leave
  // before ClaimStars taps that path again.
  RunFor(1.5);
  ClaimStars();
  AwaitText("The Journey is Complete!");
  Shot("journey-done");
  EXPECT_FALSE(FindActive("Column/Next"));

  TapText("Back to map");
  RunFor(1);
  AwaitText("The Journey is Complete!");
  Shot("map-done");
  EXPECT_EQ(std::ssize(LevelsShowing("Finished")), JourneyDataManager::MaxLevel);
  // Every level is finished, so Play has none to load and must not open the loader.
  Tap("Controls/Play");
  RunFor(0.5);
  EXPECT_FALSE(FindActive("LoadJourneyGamePopup"));
}

}  // namespace
}  // namespace tesselko
