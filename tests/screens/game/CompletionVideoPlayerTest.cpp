/*
 * Checks the video shown after a finished game: its download, its first playback and the still
 * picture in its place until then. A local content server is told to stall or cut off replies, and
 * the cache folder is counted to see that abandoned downloads leave nothing behind.
 */
#include "content/net/NetDataManager.h"
#include "engine/io/Files.h"
#include "screens/game/completion/CompletionVideoPlayer.h"
#include "support/ServedTest.h"

namespace tesselko {
namespace {

// Of every video of the content server.
constexpr Seconds VideoLength = 3;

class CompletionVideoPlayerTest : public ServedTest {
protected:
  void SetUp() override {
    ServedTest::SetUp();
    const auto page = Await(NetDataManager::Instance().GetCategoryPictureList(117, 1, 60, 0));
    for (const CategoryPictureItemData& row : page.result.value().Rows.value()) {
      if (!row.VideoUrl.empty()) urls.push_back(row.VideoUrl);
    }
    // Two different videos are needed to have one download replace another.
    ASSERT_GE(urls.size(), 2);

    video = AddCanvas().AddChild("Picture").Add<CompletionVideoPlayer>();
    // The width of 4 is what ShowsStillPicture recognises, so the fallback must differ in width
    // from the videos.
    video->ConfigureFallbackTexture(Texture::Create({4, 4}));
    video->ConfigureRemoteUrl(urls[0]);
  }

  bool ShowsStillPicture() const { return video->GetNode().Get<RawImage>()->GetTexture()->Width() == 4; }
  static std::size_t FileCount() { return Files::List(Paths::Get().cache).size(); }

  std::vector<std::string> urls;
  Handle<CompletionVideoPlayer> video;
};

TEST_F(CompletionVideoPlayerTest, ASupersededDownloadLeavesTheNewerOneAlone) {
  // Holds the first download open, so that it is still under way when the address changes.
  Stall(std::filesystem::path{urls[0]}.filename());
  video->Preload();
  RunFrames(3);
  video->ConfigureRemoteUrl(urls[1]);
  video->Preload();
  RunFrames(1);
  server.ClearFaults();
  Host().SetPatience(std::chrono::seconds{60});

  video->Play();
  ASSERT_TRUE(RunUntil([&] { return !ShowsStillPicture(); }));
  // Play uses what Preload has begun and does not ask for the file again. The one cached file
  // shows that the replaced download left none.
  EXPECT_EQ(server.Requests(std::filesystem::path{urls[1]}.filename().string()).size(), 1);
  EXPECT_EQ(FileCount(), 1);

  video->ResetForNextGame();
  EXPECT_TRUE(ShowsStillPicture());
  EXPECT_EQ(FileCount(), 0);
}

// As when the player leaves the game while the video is still on its way.
TEST_F(CompletionVideoPlayerTest, AStopDuringTheDownloadLeavesNoFileAndNeverPlays) {
  Stall(std::filesystem::path{urls[0]}.filename());
  video->Play();
  RunFrames(3);
  video->Stop();
  EXPECT_FALSE(video->IsWaitingForFirstPlayback());
  server.ClearFaults();

  // Leaves time for a late download to arrive and wrongly start playing.
  RunFor(VideoLength);
  EXPECT_TRUE(ShowsStillPicture());
  EXPECT_EQ(FileCount(), 0);
}

TEST_F(CompletionVideoPlayerTest, TimeInTheBackgroundDoesNotCountAsPlayback) {
  video->Play();
  ASSERT_TRUE(RunUntil([&] { return !ShowsStillPicture(); }));
  Host().SetFocused(false);
  // Twice the length of the video would end the wait if this time counted.
  RunFor(VideoLength * 2);
  EXPECT_TRUE(video->IsWaitingForFirstPlayback());

  Host().SetFocused(true);
  // The wait ends after one full playback, with half a second to spare. The video then stays on
  // show instead of the still picture.
  RunFor(VideoLength + 0.5f);
  EXPECT_FALSE(video->IsWaitingForFirstPlayback());
  EXPECT_FALSE(ShowsStillPicture());
}

TEST_F(CompletionVideoPlayerTest, AFailedDownloadEndsTheWaitAndIsTriedAgain) {
  // The fault is used up by one request, so the second Play gets the whole file.
  server.AddFault({.pathPart = ".mp4", .cutOff = true, .times = 1});
  log.Expect("Failed to download video");
  video->Play();
  ASSERT_TRUE(RunUntil([&] { return !video->IsWaitingForFirstPlayback(); }));
  EXPECT_TRUE(ShowsStillPicture());
  EXPECT_EQ(FileCount(), 0);

  video->Play();
  EXPECT_TRUE(RunUntil([&] { return !ShowsStillPicture(); }));
}

}  // namespace
}  // namespace tesselko
