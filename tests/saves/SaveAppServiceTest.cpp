/*
 * Checks the application save: the diamond balance, the records of played pictures, the unlocked
 * categories and the file that holds them. Each test works in a temporary folder of its own, and
 * Relaunch drops the state in memory so that the next access reads the file again. Besides the
 * rules for counting and paying, the tests damage the file, block its folder and kill a process in
 * the middle of a save.
 */
#include <climits>
#include <csignal>

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "saves/LuckyDoubleManager.h"
#include "saves/SaveAppService.h"
#include "saves/SavedGameData.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace tesselko {
namespace {

using namespace SaveAppService;

// Without a host, whose threads would not survive a fork.
class AppSave : public testing::Test {
protected:
  // The members are built before this body runs, so the folder already exists. They are destroyed
  // after the destructor's body, so the globals are reset while it is still there.
  AppSave() { Relaunch(); }
  ~AppSave() override { ResetGlobals(); }

  void Relaunch() {
    ResetGlobals();
    Paths::Set({.data = folder.Path()});
  }
  std::filesystem::path File() const { return folder.Path() / "AppData" / "AppData"; }
  // The settings id follows from the total, 36 giving "s36".
  static void Play(std::string id, int placed, int total) {
    AddPlayedGame("normal", 7, "banner", id, fmt::format("s{}", total), "http://p/" + id, placed, total);
  }

  LogWatch log;
  TempFolder folder;
};

TEST_F(AppSave, FileFormatsAreFixed) {
  EXPECT_EQ(GetDiamand(), 0);
  // Reading a balance alone must not create the file.
  EXPECT_FALSE(Files::Exists(File()));
  AddDiamand(100);
  Play("a", 3, 36);
  AddUnlockCategory({.CategoryId = 9, .PictureURL = "u", .Count = 20, .Diamond = 150, .Name = "Cats"});
  // The category is already unlocked, so this second entry changes nothing, as the single record
  // named "Cats" in the text below shows.
  AddUnlockCategory({.CategoryId = 9, .Name = "Again"});
  EXPECT_EQ(
      Files::Read(File()),
      R"({"Diamand":100,"PlayedPuzzleDatas":[{"PuzzleId":"a","SettingsId":"s36","PlacedCount":3,)"
      R"("PictureURL":"http://p/a","TotalCount":36,"PictureType":"normal","CategoryId":7,"PictureSource":"banner"}],)"
      R"("UnlockedCategoryDatas":[{"CategoryId":9,"PictureURL":"u","Count":20,"Diamond":150,"Name":"Cats"}]})");

  // The save time is larger than 32 bits can hold, so the round trip also fails if it is read into
  // a narrower type.
  const std::string game =
      R"({"puzzleId":"a","settingsId":"s36","saveTime":5000000000,"pictureURL":"u","autoSnapCount":1,)"
      R"("lastPuzzleProgress":2,"hintUseCount":0,"journeyId":3,"journeyLevel":4,"data":[{"position":{"x":1.5,"y":-2.5},)"
      R"("boardLocation":{"x":3,"y":4},"state":2,"direction":1,"clusterId":-1}],"trayData":[{"position":{"x":0.5,"y":0.5},)"
      R"("boardLocation":{"x":0,"y":1},"direction":0,"clusterId":2,"indexInTray":7}]})";
  EXPECT_EQ(Json::Write(Json::Read<SavedGameData>(game, JsonMapping::Plain), JsonMapping::Plain), game);
}

TEST_F(AppSave, APictureHasOneRecordForEachPieceCount) {
  Play("a", 36, 36);
  Play("a", 5, 64);
  Play("b", 1, 36);
  // Picture and piece count match the second record, which takes the new placed count and moves to
  // the end but keeps its type. No fourth record appears.
  AddPlayedGame("daily", 1, "My", "a", "other", "other", 9, 64);
  Relaunch();

  const auto& played = GetPlayedGameDataList();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played.back().PlacedCount, 9);
  EXPECT_EQ(played.back().PictureType, "normal");
  EXPECT_TRUE(IsFinish("a"));
  EXPECT_EQ(GetFinishedGameDataList().size(), 1u);
  EXPECT_EQ(GetProgressGameDataList().size(), 2u);

  DeletePlayedGameData("a", "s64");
  EXPECT_EQ(played.size(), 3u) << "only the oldest record is looked at";
  DeletePlayedGameData("a", "");
  EXPECT_EQ(GetPlayedGameByID("a")->TotalCount, 64);
}

TEST_F(AppSave, LuckyDoubleDoublesOnlyGainsForTwoHours) {
  WallClock::Set(1'000'000, 0);
  EXPECT_EQ(AddDiamand(200), 200);
  LuckyDoubleManager::Instence().OpenWindow();
  // The clock is in milliseconds: 1,000,000 plus two hours of 7,200,000 is 8,200,000, the last
  // moment that still doubles. One second later the gain is plain. The balance runs 200, 230, 80,
  // 81 and 96, as neither a loss nor SetDiamand is doubled.
  WallClock::Set(8'200'000, 0);
  EXPECT_EQ(AddDiamand(15), 30);
  EXPECT_EQ(AddDiamand(-150), -150);
  SetDiamand(GetDiamand() + 1);
  WallClock::Set(8'201'000, 0);
  EXPECT_EQ(AddDiamand(15), 15);
  EXPECT_EQ(GetDiamand(), 96);
}

TEST_F(AppSave, ACollectionIsChargedOnceAndNeverOnCredit) {
  SetDiamand(300);
  EXPECT_TRUE(BuyCategory({.CategoryId = 1, .Diamond = 150}));
  // Buying an unlocked category again succeeds without a charge. That leaves 150, which is one too
  // few for category 2 and exactly enough for category 3.
  EXPECT_TRUE(BuyCategory({.CategoryId = 1, .Diamond = 150}));
  EXPECT_FALSE(BuyCategory({.CategoryId = 2, .Diamond = 151}));
  EXPECT_TRUE(BuyCategory({.CategoryId = 3, .Diamond = 150}));

  LoadSavedGameData();
  EXPECT_EQ(GetDiamand(), 0);
  EXPECT_EQ(GetUnlockCollectionsDataList().size(), 2u);
  EXPECT_FALSE(IsCategoryUnlocked(2));
}

TEST_F(AppSave, AnUnreadableFileIsKeptBesideTheNewOne) {
  // These contents count as an empty save, so no error is expected in the log for them.
  for (const char* harmless : {"", "{}", "null"}) {
    ASSERT_TRUE(Files::Write(File(), harmless));
    LoadSavedGameData();
    EXPECT_EQ(GetDiamand(), 0);
  }
  const std::string torn = R"({"Diamand":4200,"PlayedPuzz)";
  ASSERT_TRUE(Files::Write(File(), torn));
  log.Expect("LoadSavedGameData Error: ");
  Relaunch();
  // This write replaces the torn file, so the old bytes have to be set aside by then.
  AddDiamand(5);
  Relaunch();
  EXPECT_EQ(GetDiamand(), 5);
  EXPECT_EQ(Files::Read(File().string() + ".damaged"), torn);
}

TEST_F(AppSave, AbsurdNumbersStayInRange) {
  ASSERT_TRUE(Files::Write(
      File(),
      R"({"Diamand":2147483647,"PlayedPuzzleDatas":[{"PuzzleId":"a","PlacedCount":2147483647,"TotalCount":1}]})"));
  // The first access after the constructor, so the prepared file is what gets loaded. Progress
  // stops at 1 however far the placed count exceeds the total.
  EXPECT_EQ(GetPlayedGameByID("a")->Progress(), 1);
  AddDiamand(5);
  // Taking away a negative price would add to a balance that is already at its maximum, and
  // INT_MIN cannot even be negated in an int.
  EXPECT_TRUE(BuyCategory({.CategoryId = 1, .Diamond = INT_MIN}));
  EXPECT_EQ(GetDiamand(), INT_MAX);
}

TEST_F(AppSave, AFailedWriteReachesTheCallerAndTheChangeGoesOutLater) {
  // A plain file where the folder belongs makes the write fail. The 10 diamonds stay in memory all
  // the same and reach the disk with the next successful change, hence 11.
  ASSERT_TRUE(Files::Write(File().parent_path(), "a file in the folder's way"));
  EXPECT_THROW(AddDiamand(10), std::runtime_error);
  Files::Remove(File().parent_path());
  AddDiamand(1);
  Relaunch();
  EXPECT_EQ(GetDiamand(), 11);
}

// The child is stopped on its way into and out of every system call, and killed one stop later each round.
TEST_F(AppSave, AKillAtAnyStepOfASaveLeavesTheOldStateOrTheNew) {
  std::set<int> balances;
  // Round zero kills the child before it saves anything. The rounds end once the child gets
  // through its save and exits within the given number of stops.
  for (int steps = 0, finished = false; !finished; ++steps) {
    SetDiamand(100);
    const pid_t child = fork();
    if (child == 0) {
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
      // The child waits here until the parent has seen it stop, so the counting starts before the
      // save does. If tracing was refused it has exited instead, and the parent skips the test.
      raise(SIGSTOP);
      SetDiamand(200);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) GTEST_SKIP() << "Tracing is not allowed here";
    for (int step = 0; step < steps && WIFSTOPPED(status); ++step) {
      ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
      waitpid(child, &status, 0);
    }
    finished = !WIFSTOPPED(status);
    if (!finished) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
    // The parent's memory still says 100 whatever the child did, so the balance must be read from
    // the file again.
    Relaunch();
    balances.insert(GetDiamand());
  }
  // Both values have to turn up, and nothing else: a balance of 0, for instance, would mean a save
  // that was lost on the way.
  EXPECT_EQ(balances, (std::set{100, 200}));
}

}  // namespace
}  // namespace tesselko
