/*
 * Checks the journey's level table, its fetching and caching, the saved progress and awards, the
 * popup and the pictures against a test server. A typical test fetches a journey, saves progress
 * on levels made from it, relaunches or switches the server to another journey, and reads the
 * result back. Levels are built from the manager's current journey data, so a fetch or a cached
 * copy must be in place before they are asked for. Request counts tell retries and reads from disk
 * apart.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "progress/journey/JourneyDataManager.h"
#include "progress/journey/JourneyLevels.h"
#include "progress/journey/JourneyTextureLoader.h"
#include "saves/GameState.h"
#include "support/ServedTest.h"

namespace tesselko {
namespace {

enum class Fetched { Nothing, Same, New };

class JourneyDataTest : public ServedTest {
protected:
  static JourneyDataManager& Journey() { return JourneyDataManager::Instance(); }
  static JourneyTextureLoader& Loader() { return JourneyTextureLoader::Instance(); }

  // Turns the callback into a return value by running the game until it has been called. If it
  // never comes, value() throws rather than giving an outcome nobody reported. The 3 allows three
  // retries after the first request.
  Fetched Fetch() {
    std::optional<Fetched> outcome;
    const Trackable owner;
    const auto note = [&](const JourneyData* journey, bool isNew) {
      outcome = !journey ? Fetched::Nothing : isNew ? Fetched::New : Fetched::Same;
    };
    Journey().GenerateJourneyDataWithCache(owner, note, 3);
    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
    return outcome.value();
  }

  // Levels count from 1, the items from 0. The result is a copy, so a test can keep a level of one
  // journey after the server has moved on to the next.
  static JourneyItemData Level(int level) {
    const auto items = JourneyLevels::MakeItems(Journey().journeyData.value(), JourneyLevels::LoadTable().value());
    return items.at(level - 1)->mJourneyItemData.value();
  }

  // 100 percent completes the level; anything less leaves it as the one in progress.
  static void Save(const JourneyItemData& level, int percent) {
    Journey().UpdateJourneySave({.puzzleId = level.Code,
                                 .lastPuzzleProgress = percent,
                                 .journeyId = level.JourneyId,
                                 .journeyLevel = level.LevelData.level});
  }

  bool PopupShowsOnNextLaunch() {
    Relaunch();
    Journey().GetJourneyPopupData();
    EXPECT_TRUE(RunUntil([] { return Journey().journeyPopupData.has_value(); }));
    const bool shows = Journey().IsJourneyPopupShow();
    // The first question uses up this run's showing, so a second one must get no.
    EXPECT_FALSE(Journey().IsJourneyPopupShow()) << "At most once in a run";
    return shows;
  }
};

TEST_F(JourneyDataTest, TheTableHasSeventyFivePlayableLevelsThatNeverGetEasier) {
  const auto levels = JourneyLevels::LoadTable().value().levels;
  ASSERT_EQ(levels.size(), JourneyDataManager::MaxLevel);
  // Kept per game type, since the modes alternate and difficulty may fall from one mode to another
  // but not within one.
  std::map<GameType, JourneyLevel> last;
  std::set<int> counts;
  for (int number = 1; const JourneyLevel& row : levels) {
    SCOPED_TRACE(number);
    const GameType type = GameState::ParseGameMode(row.type);
    EXPECT_EQ(row.level, number++);
    EXPECT_NE(type, GameType::NormalGame);
    // Outside BlockFit, some pieces must be missing but fewer than half: at most 17 of 36.
    EXPECT_TRUE(type == GameType::BlockFit || (row.missingPieces > 0 && row.missingPieces < row.totalPieces / 2));
    EXPECT_TRUE(row.totalPieces >= last[type].totalPieces && row.missingPieces >= last[type].missingPieces);
    last[type] = row;
    counts.insert(row.totalPieces);
  }
  EXPECT_EQ(last.size(), 3u);
  // The set is sorted, so the order here does not depend on where the sizes appear in the table.
  EXPECT_THAT(counts, testing::ElementsAre(36, 64, 100, 144, 225, 400));
}

TEST_F(JourneyDataTest, CheckingForAChangeBeforeAnythingIsReadKeepsTheProgress) {
  Journey().SaveJourneySave({.journeyCurrentLevel = 9, .journeyId = 5});
  Relaunch();
  Journey().journeyData = JourneyData{.journeyId = 5};
  // Nothing has read the save since the relaunch. The ids are both 5, so an unread save must not
  // be mistaken for one of another journey.
  Journey().CheckJourneyChange();
  EXPECT_EQ(Journey().GetJourneyCurrentLevel(), 9);
}

TEST_F(JourneyDataTest, ProgressOutlastsTheLaunchAndEndsAfterTheLastLevel) {
  EXPECT_FALSE(Journey().LoadJourneySave() || Journey().HasCurrentProgress() || Journey().IsCompleted());
  // Without a save, the caller's fallback comes back.
  EXPECT_EQ(Journey().GetJourneyCurrentLevel(7), 7);
  ASSERT_EQ(Fetch(), Fetched::New);
  Save(Level(1), 100);
  EXPECT_FALSE(Journey().HasCurrentProgress());
  Save(Level(2), 99);

  Relaunch(Exit::Kill);
  // No fetch has run since the kill, so the journey comes from the cache; Level needs it below.
  Journey().journeyData = Journey().GetCachedJourneyData();
  EXPECT_EQ(Journey().GetJourneyCurrentLevel(), 2);
  EXPECT_EQ(Journey().GetJourneyCurrentLevelSave()->puzzleId, Level(2).Code);
  EXPECT_TRUE(!Level(2).AwardData && Level(3).AwardData);

  ASSERT_EQ(Fetch(), Fetched::Same);
  EXPECT_TRUE(Journey().HasCurrentProgress());
  Save(Level(75), 100);
  EXPECT_TRUE(Journey().IsCompleted());
}

TEST_F(JourneyDataTest, ANewJourneyStartsOverKeepsTheAlbumAndIgnoresTheOldOnesGame) {
  Fetch();
  // Both levels are taken while the first journey is current, so they keep its id after the
  // switch.
  JourneyItemData third = Level(3);
  JourneyItemData eighth = Level(8);
  Save(third, 100);
  Journey().UpdateJourneyAwardSave(*third.AwardData);
  EXPECT_EQ(third.AwardData->completeTime, "2025/06/18");
  // Saving the same award a day later must neither add a second entry nor change its date.
  Host().MoveWallClock(SecondsPerDay);
  RunFrames();
  Journey().UpdateJourneyAwardSave(*third.AwardData);

  server.SetJourneyId(2);
  ASSERT_EQ(Fetch(), Fetched::New);
  // The level belongs to the previous journey, so the new one stays at level 1, yet the award
  // still goes into the album.
  Save(eighth, 100);
  Journey().UpdateJourneyAwardSave(*eighth.AwardData);
  EXPECT_EQ(Journey().GetJourneyCurrentLevel(), 1);
  EXPECT_FALSE(Journey().HasCurrentProgress());

  Relaunch(Exit::Kill);
  const auto& album = Journey().LoadJourneyAwardSave().journeyAwardDatas;
  ASSERT_EQ(album.size(), 2u);
  EXPECT_EQ(std::tuple(album[0].level, album[0].completeTime), std::tuple(3, "2025/06/18"));
  EXPECT_EQ(std::tuple(album[1].level, album[1].journeyId), std::tuple(8, eighth.JourneyId));
}

TEST_F(JourneyDataTest, OnlyAFailedFetchIsRetried) {
  log.Expect("Fail: ");
  log.Allow("Request failed with exception");
  // The first fetch uses up four of the seven failures. The second meets the other three and
  // succeeds on its last attempt.
  server.AddFault({.reply = {{500}}, .times = 7});
  EXPECT_EQ(Fetch(), Fetched::Nothing);
  EXPECT_EQ(Fetch(), Fetched::New);
  Answer("", R"({"data":{"journeyId":5}})");
  EXPECT_EQ(Fetch(), Fetched::Nothing);
  // Two fetches of four requests, then a single one: an answer that arrives but cannot be used is
  // not asked for again.
  EXPECT_EQ(server.Requests().size(), 4u + 4u + 1u);
  EXPECT_NE(Journey().GetCachedJourneyData()->journeyId, 5);
}

TEST_F(JourneyDataTest, DamagedFilesCountAsMissing) {
  log.Expect("journey_current.json is damaged");
  log.Expect("journey_current_award.json is damaged");
  log.Expect("Failed to load cached journey data");
  for (const auto& file :
       {Journey().GetJourneyCachePath(), Journey().GetJourneySavePath(), Journey().GetJourneySaveAwardPath()}) {
    // The text breaks off inside a key, as a write cut short would leave it.
    ASSERT_TRUE(Files::Write(file, R"({"journeyId":1001,"jour)"));
  }
  EXPECT_EQ(Fetch(), Fetched::New);
  // The fetch has begun a new journey at level 1, so the fallback of 0 is not used.
  EXPECT_EQ(Journey().GetJourneyCurrentLevel(0), 1);
  EXPECT_TRUE(Journey().LoadJourneyAwardSave().journeyAwardDatas.empty());
}

TEST_F(JourneyDataTest, ThePopupShowsThreeTimesThenOnceForEachJourneyNotYetBegun) {
  // The popup needs five completed puzzles, so four is the last count without it.
  Preferences::SetInt("jigsaw_complete_num", 4);
  EXPECT_FALSE(PopupShowsOnNextLaunch());
  Preferences::SetInt("jigsaw_complete_num", 5);
  for (const bool shows : {true, true, true, false}) EXPECT_EQ(PopupShowsOnNextLaunch(), shows);

  server.SetJourneyId(2);
  // Once the first three showings are spent, a new journey gets one.
  for (const bool shows : {true, false}) EXPECT_EQ(PopupShowsOnNextLaunch(), shows);

  server.SetJourneyId(3);
  // Fetching and completing a level before the relaunch makes the journey a begun one, which gets
  // no popup.
  Fetch();
  Save(Level(1), 100);
  EXPECT_FALSE(PopupShowsOnNextLaunch());
}

TEST_F(JourneyDataTest, PicturesComeFromDiskUnlessDamaged) {
  log.Expect("award.png again");
  Fetch();
  const auto journey = Journey().journeyData;
  ASSERT_TRUE(Await(Loader().EnsureJourneyTextures(journey)).success);
  // The file exists but is no picture, so finding it on disk is not enough to use it.
  ASSERT_TRUE(
      Files::Write(Journey().GetSaveFolder() / "Journey" / std::to_string(journey->journeyId) / "award.png", "x"));

  const auto textures = Await(Loader().EnsureJourneyTextures(journey)).result.value();
  EXPECT_TRUE(textures.Bg && textures.Award == Loader().awardIcon && textures.Normal);
  // Three downloads at first, then the damaged one again; the other two are read from disk.
  EXPECT_EQ(server.Requests(".png").size(), 3u + 1u);
}

TEST_F(JourneyDataTest, LoadingPicturesAlwaysEndsAndStopsAtTheFirstFailure) {
  EXPECT_EQ(Await(Loader().EnsureJourneyTextures({})).message, "JourneyData is null");
  Fetch();
  // Each fault serves one request, so the first attempt meets the 404 and the second a reply that
  // is not a picture.
  server.AddFault({.pathPart = "award", .reply = {{404}}, .times = 1});
  server.AddFault({.pathPart = "award", .reply = {{200, "<html>"}}, .times = 1});
  EXPECT_THAT(Await(Loader().EnsureJourneyTextures(Journey().journeyData)).message,
              testing::StartsWith("Download failed: "));
  EXPECT_EQ(Await(Loader().EnsureJourneyTextures(Journey().journeyData)).message, "Texture content is null");
  // The background was loaded before the award failed, and the third picture was not tried.
  EXPECT_TRUE(Loader().bg && !Loader().awardIcon && !Loader().normalIcon);

  log.Expect("Failed to save journey picture");
  Journey().journeyData->journeyId = 2;
  // A file where the folder belongs makes saving impossible. The pictures are still usable from
  // memory, so loading must succeed.
  ASSERT_TRUE(Files::Write(Journey().GetSaveFolder() / "Journey/2", "a file in the folder's place"));
  EXPECT_TRUE(Await(Loader().EnsureJourneyTextures(Journey().journeyData)).success);
}

}  // namespace
}  // namespace tesselko
