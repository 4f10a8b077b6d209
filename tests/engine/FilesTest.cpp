/*
 * Checks that files are replaced whole or not at all, that names made from ids stay apart and
 * inside their folder, and that resources and preferences keep their rules on top of that. The
 * Files tests need only a temporary folder. The store tests run with a host, which they stop, kill
 * or relaunch to see what has reached the disk.
 */
#include <thread>

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "support/HostTest.h"

namespace engine {
namespace {

TEST(Files, AReaderNeverSeesPartOfAWrite) {
  const TempFolder folder;
  const auto file = folder.Path() / "new" / "save";
  const std::string small(10, 'a');
  const std::string large(200'000, 'b');
  // Creates the missing folder "new" too. The file has to exist before the threads start, or the
  // first read could find nothing.
  ASSERT_TRUE(Files::Write(file, small));

  // Counts the writers still at work, so the reader goes on as long as either of them does.
  std::atomic<int> writers = 2;
  const auto keepWriting = [&](const std::string& content) {
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Files::Write(file, content));
    --writers;
  };
  // These join when they go out of scope, also after a failed ASSERT, and before the values they
  // use are destroyed.
  const std::jthread first{keepWriting, small};
  const std::jthread second{keepWriting, large};
  while (writers > 0) {
    const auto read = Files::Read(file);
    ASSERT_TRUE(read == small || read == large);
    // Unfinished writes must not show up in the listing either.
    ASSERT_EQ(Files::List(file.parent_path()), std::vector{file});
  }
}

TEST(Files, AFailedOrAbandonedWriteLeavesNothingBehind) {
  const TempFolder folder;
  ASSERT_TRUE(Files::Write(folder.Path() / "taken" / "file", "old"));

  EXPECT_FALSE(Files::Write(folder.Path() / "taken", "a folder is in the way"));
  EXPECT_FALSE(Files::Write(folder.Path() / "taken" / "file" / "below", "a file is in the way"));
  // The temporary object dies at the end of this statement without a commit, so its text is
  // dropped.
  AtomicFile{folder.Path() / "taken" / "file"}.Append("never committed");

  EXPECT_EQ(Files::Read(folder.Path() / "taken" / "file"), "old");
  EXPECT_EQ(Files::Read(folder.Path() / "taken"), std::nullopt);
  // What remains is the folder "taken" and the file in it.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator{folder.Path()}, {}), 2);
}

TEST(Files, SafeNamesKeepPlainIdsAndNeverMeetOrEscape) {
  EXPECT_EQ(Files::SafeName("Cat_07-b.jpg"), "Cat_07-b.jpg");

  const TempFolder folder;
  // Some ids would meet if characters were merely replaced, such as "a/b" and "a_b", or "a/b" and
  // "a%2Fb" if percent signs were left alone. The two long ones differ only in their last
  // character and exceed the 255 bytes common for a file name, so cutting them off is not enough.
  const std::vector<std::string> ids{"",
                                     "%",
                                     ".",
                                     "..",
                                     "../x",
                                     "/etc/passwd",
                                     "a/b",
                                     "a%2Fb",
                                     "a_b",
                                     {"a\0b", 3},
                                     "猫",
                                     ".writing-abcdef.tmp",
                                     std::string(999, 'x'),
                                     std::string(998, 'x') + 'y'};
  for (const std::string& id : ids) EXPECT_TRUE(Files::Write(folder.Path() / Files::SafeName(id), id)) << id;
  // A name that met another or left the folder would make the count too small.
  EXPECT_EQ(Files::List(folder.Path()).size(), ids.size());
}

using StoresTest = HostTest;

TEST_F(StoresTest, ResourcesAreFoundWithoutExtensionAndOnlyInTheirFolder) {
  Paths::Set({.resources = dataFolder.Path() / "resources"});
  ASSERT_TRUE(Files::Write(dataFolder.Path() / "resources/Tables/levels.json", "[]"));
  ASSERT_TRUE(Files::Write(dataFolder.Path() / "secret", "!"));

  EXPECT_EQ(Resources::Read("Tables/levels"), "[]");
  EXPECT_EQ(Resources::List("Tables"), std::vector<std::string>{"Tables/levels.json"});
  // The beginning of a name is not a match; only the extension may be missing.
  EXPECT_FALSE(Resources::Exists("Tables/level"));
  EXPECT_FALSE(Resources::Exists("Tables/../../secret"));
  // Joining a folder with an absolute path yields the absolute path alone, so this must be refused
  // as well as the dots above.
  EXPECT_FALSE(Resources::Exists((dataFolder.Path() / "secret").string()));
}

TEST_F(StoresTest, PreferencesSurviveAKillASecondLaterOrAfterAPause) {
  Preferences::SetInt("count", -7);
  Preferences::SetFloat("whole", 2);
  Preferences::SetFloat("tenth", 0.1f);
  Preferences::SetString("name", "Zoë \"Z\"\n");
  // Changes that keep coming must not put the write off.
  for (int frame = 0; frame < 60; ++frame) {
    Preferences::SetInt("frame", frame);
    RunFrames();
  }
  // No orderly exit saves anything here. If each change restarted the delay, nothing would be on
  // disk yet. The latest "frame" may be lost, so it is not checked.
  Relaunch(Exit::Kill);
  EXPECT_EQ(Preferences::GetInt("count"), -7);
  // A whole number must still read back as a float.
  EXPECT_EQ(Preferences::GetFloat("whole"), 2);
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"\n");
  // A value of another type counts as absent and gives the default.
  EXPECT_EQ(Preferences::GetInt("name", 5), 5);

  Preferences::DeleteKey("count");
  // The pause has to write at once, as no frame runs before the kill.
  Host().Pause();
  Relaunch(Exit::Kill);
  EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST_F(StoresTest, DamagedPreferencesAreKeptAside) {
  const auto file = Paths::Get().data / "preferences.json";
  // The damaged text goes in while nothing runs, so that stopping cannot overwrite it and the next
  // start reads it.
  Stop();
  ASSERT_TRUE(Files::Write(file, R"({"count": 3, "na)"));
  log.Expect("are damaged");
  Start();

  EXPECT_FALSE(Preferences::HasKey("count"));
  Preferences::SetInt("count", 1);
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("count"), 1);
  // The copy keeps the damaged text byte for byte, even after new preferences were saved.
  EXPECT_EQ(Files::Read(file.string() + ".damaged"), R"({"count": 3, "na)");
}

}  // namespace
}  // namespace engine
