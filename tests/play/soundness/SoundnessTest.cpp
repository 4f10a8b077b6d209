/*
 * Plays the whole game under random touches, damaged files, mangled answers and a disk that
 * refuses writes, and checks that pieces, stars and saves come through. The test parameter seeds
 * the touches and the damage. The file test builds real saves first, stops the game, spoils them
 * and starts again. The disk tests keep an obstacle object alive around a full run, from start to
 * stop, and then compare what loads with what was saved before it.
 */
#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "play/soundness/Mutation.h"
#include "play/soundness/SoundnessScenario.h"
#include "saves/SaveGameService.h"

namespace tesselko {
namespace {

namespace fs = std::filesystem;

// Reads the whole folder before the caller writes to it. The map also sorts by path: directory
// order is unspecified, and without sorting one seed could damage different files. A file that
// cannot be read counts as empty.
std::map<fs::path, std::string> FilesBelow(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator{folder}) {
    if (entry.is_regular_file()) files[entry.path()] = Files::Read(entry.path()).value_or("");
  }
  return files;
}

class RandomPlayTest : public SoundnessScenario {
protected:
  // Seed 0 plays without tutorials, ads and Journey popup, seed 1 adds ads and popup, seed 2 has
  // tutorials alone, and seed 5 is the first with all three.
  RandomPlayTest() {
    options.seed = GetParam();
    withTutorials = GetParam() % 3 == 2;
    withAds = withJourneyPopup = GetParam() % 2 == 1;
  }

  void Interrupt() {
    switch (random.Range(0, 6)) {
      case 0:
        return RelaunchToMainScene(Exit::Quit);
      case 1:
        return RelaunchToMainScene(Exit::Kill);
      case 2:
        return server.Stop();
      case 3:
        // With a finger down, and for up to two days.
        Fingers().Press(Screen::Size() * Vec2{random.Value(), random.Value()});
        Host().Pause();
        Host().MoveWallClock(random.Range(0, 2 * 24 * 3600));
        RunFor(random.Range(0, 40));
        Host().Resume();
        return Fingers().Release();
      // Draws 4 and 5 both land here, so a server stopped by case 2 comes back with one
      // interruption in three.
      default:
        server.Stop();
        ASSERT_TRUE(server.Start());
    }
  }
};

TEST_P(RandomPlayTest, LosesNoPieceOrStarAndLeadsBackHome) {
  if (!withTutorials) {
    SaveAppService::SetDiamand(400);
    UnlockJourney();
  }
  for (int step = 0; step < 150 && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    const int stars = SaveAppService::GetDiamand();
    const auto collections = SaveAppService::GetUnlockCollectionsDataList().size();
    if (random.Value() < 0.06f) {
      Interrupt();
    } else {
      Romp(1);
    }
    const auto owned = SaveAppService::GetUnlockCollectionsDataList();
    ASSERT_GE(owned.size(), collections);
    // A step may cost the price of a collection bought in it, taken from the last entry of the
    // grown list: from 400 stars, a purchase at 150 must leave at least 250.
    const int spent = owned.size() > collections ? owned.back().Diamond : 0;
    ASSERT_GE(SaveAppService::GetDiamand(), stars - spent);
  }
  EXPECT_TRUE(monkey.GoHome(Host()));
}
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayTest, Seeds(3));

using DamageTest = SoundnessScenario;

TEST_P(DamageTest, DamagedFilesLeaveAPlayableGame) {
  UnlockJourney();
  const std::string id = StartGame()->PictureID();
  ASSERT_TRUE(Player().Place(3));
  LeaveGame();
  const auto playJourney = [&] {
    Tap("JourneyToggle");
    RunFor(1);
    if (const Node* play = FindActive("Controls/Play")) Fingers().Tap(*play);
    RunFor(6);
    return Player().Place(2);
  };
  ASSERT_TRUE(playJourney());
  // The game stops before its files are spoilt, because a running one could write over the damage
  // or go on with what it holds in memory.
  Stop();

  for (const auto& [file, content] : FilesBelow(dataFolder.Path())) {
    if (random.Value() < 0.6f) ASSERT_TRUE(Files::Write(file, Mutate(content, random)));
  }
  Start();
  AwaitMainScene();
  ASSERT_TRUE(monkey.GoHome(Host()));
  OpenPicture([&](const auto& picture) { return picture.PictureID() == id; });
  Tap("Play");
  RunFor(3);
  Romp(5);
  ASSERT_TRUE(monkey.GoHome(Host()));
  playJourney();
  Romp(20);
  ExpectPlayable();
}

TEST_P(DamageTest, MangledAnswersLeaveAPlayableGame) {
  // Seeded by the answer, because requests reach the server in no fixed order.
  server.AddFault({.mangle = [seed = random.Next()](server::Reply& reply) {
    // The same body meets the same damage whenever it is sent. Bodies of equal length share their
    // draws.
    Random chance{seed + reply.body.size()};
    const float share = reply.body.starts_with('{') ? 0.8f : 0.2f;
    if (chance.Value() < share) reply.body = Mutate(reply.body, chance);
  }});
  UnlockJourney();
  for (const char* tab : {"DailyPanelTab", "JourneyToggle", "CollectionsPanelTab", "HomePanelTab"}) {
    ASSERT_TRUE(monkey.GoHome(Host()));
    Tap(tab);
    RunFor(1);
    Romp(10);
  }
  server.ClearFaults();
  ExpectPlayable();
}
INSTANTIATE_TEST_SUITE_P(Seed, DamageTest, Seeds(2));

// While it lives, no file of the process grows beyond a few bytes: writes fail halfway, as on a full disk.
class FullDisk {
public:
  // Keeps the hard limit, since an unprivileged process could not raise it again. The initializer
  // of usualHandler runs before this body, so SIGXFSZ is already ignored when the limit drops, and
  // a write beyond it returns an error instead of ending the process. The destructor therefore
  // lifts the limit first.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{16, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
  }

private:
  rlimit usual{};
  sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

// While it lives, nothing below the folder can be written. Permissions do not bind root, so root also gives up its
// right to override them, on this thread and on those that it starts.
class ReadOnlyFolder {
public:
  explicit ReadOnlyFolder(fs::path folder) : folder(std::move(folder)) {
    SetPermissions(fs::perms{0555});
    syscall(SYS_capget, &header, usual.data());
    auto reduced = usual;
    // Clears the right in the effective set but leaves it in the permitted one, from which the
    // destructor can take it back.
    reduced[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, reduced.data());
  }
  ~ReadOnlyFolder() {
    syscall(SYS_capset, &header, usual.data());
    SetPermissions(fs::perms{0755});
  }

private:
  void SetPermissions(fs::perms permissions) const {
    fs::permissions(folder, permissions);
    for (const auto& entry : fs::recursive_directory_iterator{folder}) fs::permissions(entry, permissions);
  }

  fs::path folder;
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual{};
};

class UnwritableDiskTest : public SoundnessScenario {
protected:
  template <class Obstacle>
  void FinishAGameUnder(const auto&... arguments) {
    const std::string id = StartGame()->PictureID();
    const auto isStarted = [&](const auto& picture) { return picture.PictureID() == id; };
    ASSERT_TRUE(Player().Place(3));
    const int placed = ScriptedPlayer::PlacedCount();
    const int stars = SaveAppService::GetDiamand();
    LeaveGame();
    Stop();
    {
      const Obstacle obstacle{arguments...};
      const bool isWritable{Files::Write(dataFolder.Path() / "probe", std::string(100, 'x'))};
      // Under FullDisk, 16 of the 100 bytes fit. If the probe succeeded, the obstacle would have
      // no effect and the rest would prove nothing.
      ASSERT_FALSE(isWritable);
      Start();
      AwaitMainScene();
      OpenPicture(isStarted);
      Tap("Play");
      AwaitGame();
      EXPECT_TRUE(Player().Finish());
      ClaimReward();
      EXPECT_GT(SaveAppService::GetDiamand(), stars);
      EXPECT_TRUE(monkey.GoHome(Host()));
      // Has to happen inside the block: a save made on the way out must fail too, or the finished
      // game could reach the disk.
      Stop();
    }
    Start();
    AwaitMainScene();
    EXPECT_EQ(SaveAppService::GetDiamand(), stars);
    OpenPicture(isStarted);
    Tap("Play");
    AwaitGame();
    EXPECT_EQ(ScriptedPlayer::PlacedCount(), placed);
  }
};

TEST_P(UnwritableDiskTest, AFullDiskLosesNothingSaved) {
  FinishAGameUnder<FullDisk>();
}

TEST_P(UnwritableDiskTest, AReadOnlyFolderLosesNothingSaved) {
  FinishAGameUnder<ReadOnlyFolder>(dataFolder.Path());
}
INSTANTIATE_TEST_SUITE_P(Seed, UnwritableDiskTest, testing::Values(0));

}  // namespace
}  // namespace tesselko
