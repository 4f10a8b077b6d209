/*
 * Checks where a saved game goes, what comes back after a relaunch and what happens when files are
 * damaged or cannot be written. Storing a game also updates the record of played pictures in the
 * application save, so many tests look at both. The fixture stands in for the journey and passes
 * itself to Store, which lets a test decide whether a journey exists and see what was handed to
 * it.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "saves/GameState.h"
#include "saves/PuzzleProgress.h"
#include "saves/SaveAppService.h"
#include "saves/SaveGameService.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

class GameSaves : public HostTest, public JourneySaves {
protected:
  bool HasJourney() const override { return hasJourney; }
  void UpdateJourneySave(SavedGameData game) override { journeyGame = std::move(game); }

  // Of 36 pieces, ten are placed, three joined and one loose.
  static SavedGameData Game(std::string id) {
    SavedGameData game{.puzzleId = std::move(id), .settingsId = "s36"};
    // Together with the 22 tray records these make up the 36 pieces: 10 + 3 + 1 + 22.
    game.data.insert(game.data.end(), 10, {.state = PuzzlePieceState::Board, .clusterId = -1});
    game.data.insert(game.data.end(), 3, {.state = PuzzlePieceState::Overlay, .clusterId = 0});
    game.data.push_back({.state = PuzzlePieceState::Overlay, .clusterId = -1});
    game.trayData.resize(22);
    return game;
  }

  void Store(std::string id) {
    SaveGameService::Store(Game(std::move(id)), {.journeyId = 5, .journeyLevel = 9}, *this);
  }
  static std::filesystem::path Folder() { return Paths::Get().data / "SavedGames"; }

  bool hasJourney = false;
  std::optional<SavedGameData> journeyGame;
};

TEST_F(GameSaves, ASaveOutlivesTheProcessUntilItIsDeleted) {
  Store("1001");
  EXPECT_TRUE(Files::Exists(Folder() / "1001"));
  Relaunch(Exit::Kill);
  const auto save = SaveGameService::LoadSavedGameData("1001");
  ASSERT_TRUE(save);
  // Ten of 36 placed pieces are 27.8 percent, cut to 27. The played record says 12 instead, which
  // fits the ten plus two for the three joined pieces, while the loose one adds nothing.
  EXPECT_EQ(PuzzleTools::GetProgress(*save, 6, 6), 27);
  EXPECT_EQ(SaveAppService::GetPlayedGameByID("1001")->PlacedCount, 12);
  EXPECT_EQ(SaveAppService::GetPlayedGameByID("1001")->TotalCount, 36);

  SaveGameService::DeleteSavedGameData("1001", "s36");
  EXPECT_FALSE(SaveGameService::LoadSavedGameData("1001"));
  EXPECT_FALSE(SaveAppService::GetPlayedGameByID("1001"));
}

TEST_F(GameSaves, NoIdReachesAnotherFile) {
  // Joined to the folder as they stand, these would climb out of it, replace the path altogether,
  // or hit the journey's own file. The encoded spelling of that name must stay distinct from the
  // plain one as well.
  const std::vector<std::string> ids{"../AppData/AppData",   "/tmp/escaped",           "..",
                                     "journey_current.json", "%6Aourney_current.json", "Journey"};
  ASSERT_TRUE(Files::Write(Folder() / "journey_current.json", "the journey"));
  for (const std::string& id : ids) Store(id);
  // One file for each id plus the journey's, so no two ids share a file.
  EXPECT_EQ(Files::List(Folder()).size(), ids.size() + 1);

  // Empties the memory, so the games below have to be found again through their files.
  Relaunch();
  SaveGameService::Init();
  for (const std::string& id : ids) {
    EXPECT_EQ(SaveGameService::LoadSavedGameData(id)->puzzleId, id);
    SaveGameService::DeleteSavedGameData(id, "");
  }
  EXPECT_EQ(Files::List(Folder()).size(), 1u);
  EXPECT_EQ(Files::Read(Folder() / "journey_current.json"), "the journey");
}

TEST_F(GameSaves, DamagedAndHalfWrittenFilesAreNoSaves) {
  const std::map<std::string, std::string> warnings{
      {" \n", "Empty save file"}, {"null", "Parsed save data is null"}, {R"({"puzzleId":"7","da)", "JSON parse error"}};
  for (const auto& [content, warning] : warnings) {
    ASSERT_TRUE(Files::Write(Folder() / "7", content));
    log.Expect(warning);
    EXPECT_FALSE(SaveGameService::LoadSavedGameData("7"));
    // The unreadable file is not deleted: it still counts as present although it yields no game.
    EXPECT_TRUE(SaveGameService::HaveSaveFile("7"));
  }

  // The text is complete, so it is not refused for its content. The file was never committed, and
  // what was written so far must not pass for a save.
  AtomicFile cutShort(Folder() / "8");
  cutShort.Append(R"({"puzzleId":"8"})");
  SaveGameService::Init();
  EXPECT_FALSE(SaveGameService::LoadSavedGameData("8"));
}

TEST_F(GameSaves, AFailedWriteStillKeepsTheGameForThisRun) {
  ASSERT_TRUE(Files::Write(Folder(), "a file where the folder should be"));
  log.Expect("SaveGame WriteAllText failed");
  Store("1001");
  // No relaunch comes before this, so the game is served from memory.
  EXPECT_TRUE(SaveGameService::LoadSavedGameData("1001"));
  EXPECT_TRUE(SaveAppService::GetPlayedGameByID("1001"));
}

TEST_F(GameSaves, AnUnwritableApplicationSaveStopsNeitherSavingNorRestarting) {
  log.Expect("The application save could not be written");
  // Blocks the folder of the application save but not that of the games. Storing and deleting must
  // still change the played records in memory.
  ASSERT_TRUE(Files::Write(Paths::Get().data / "AppData", "in the folder's way"));
  Store("1001");
  EXPECT_TRUE(SaveAppService::GetPlayedGameByID("1001"));
  SaveGameService::DeleteSavedGameData("1001", "");
  EXPECT_FALSE(SaveAppService::GetPlayedGameByID("1001"));
}

TEST_F(GameSaves, AJourneyLevelGoesToTheJourneyAlone) {
  EXPECT_TRUE(GameState::SetCurrentGameType(GameState::ParseGameMode("BLOCKFIT")));
  EXPECT_FALSE(GameState::SetCurrentGameType(4));
  // Without a journey the game is stored like any other and leaves the one played record counted
  // at the end. The next Store goes to the journey instead, with no ordinary save and no record.
  Store("before any journey");
  hasJourney = true;
  Store("1001");
  ASSERT_TRUE(journeyGame);
  // Level and id come from the second argument of Store, as Game leaves them unset.
  EXPECT_EQ(journeyGame->journeyLevel, 9);
  EXPECT_EQ(journeyGame->journeyId, 5);
  EXPECT_FALSE(SaveGameService::LoadSavedGameData("1001"));
  EXPECT_EQ(SaveAppService::GetPlayedGameDataList().size(), 1u);
}

}  // namespace
}  // namespace tesselko
