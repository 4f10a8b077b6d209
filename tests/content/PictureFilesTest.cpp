/*
 * Follows pictures from the server into the cache folder and from there into textures. The file
 * name taken from the address, with the size added, is the key that downloads and later loads
 * share. Failed, cancelled and damaged files must not stay behind under that key, since they would
 * be taken for the picture. The last test covers the limiter that trims the folder.
 */
#include <thread>

#include <gmock/gmock.h>

#include "content/UntrustedServer.h"
#include "content/net/HttpFileDownloader.h"
#include "content/net/NetDataManager.h"
#include "content/pictures/PersistentImageCacheLimiter.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"
#include "support/ServedTest.h"

namespace tesselko {
namespace {

namespace fs = std::filesystem;

class PictureFilesTest : public ServedTest {
protected:
  static NetDataManager& Net() { return NetDataManager::Instance(); }
  static fs::path Cached(const std::string& name) { return HttpFileDownloader::CacheFolder() / name; }
  // A folder that was never created counts as empty. The check for it goes first, because is_empty
  // throws on a path that does not exist.
  static bool CacheIsEmpty() { return !exists(Cached("")) || is_empty(Cached("")); }

  const std::string url = FileUrl("marigold-1.jpg");
};

TEST_F(PictureFilesTest, APictureIsFetchedOnceAndKeptUnderItsFileName) {
  const auto first = Await(Net().DownLoadPicture(url, 64));
  EXPECT_EQ(ImageCodec::ProbeSize(first.result.value()), Vec2Int(64));
  EXPECT_EQ(Files::Read(Cached("marigold-1_64x64.jpg")), first.result);

  std::vector<float> progress;
  // Leads to the same cached file: %2D is decoded to a hyphen, and the query is cut off before the
  // last segment is taken, as it has a slash of its own. The host does not exist, so the text can
  // only come from the cache, and progress jumps to 1 in one step.
  const HttpFileDownloader elsewhere{
      "http://elsewhere.invalid/x/marigold%2D1_64x64.jpg?v=a/b#c", {}, [&](float done) { progress.push_back(done); }};
  EXPECT_EQ(Await(elsewhere.DownloadAsync()).result, first.result);
  EXPECT_EQ(progress, std::vector{1.0f});
  EXPECT_EQ(Await(Net().LoadCachedPictureTexture(url, 64)).result->Size(), Vec2Int(64));
  // Only the first download reached the server; the two later reads used the file.
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(PictureFilesTest, AFailedDownloadSaysSoAndLeavesNoFile) {
  log.Expect("Download failed: ");
  const UntrustedServer impostor;
  // Cuts off the first address in the middle of its answer. The others fail through a file that is
  // not there, a certificate that is not accepted and a scheme that is no download.
  server.AddFault({.pathPart = "marigold", .cutOff = true});
  for (const std::string& bad :
       {url, FileUrl("missing.jpg"), impostor.Url() + "/a.jpg", std::string{"file:///etc/passwd"}}) {
    const auto answer = Await(Net().DownLoadPicture(bad, 0));
    EXPECT_FALSE(answer.success || answer.message.empty() || answer.result) << bad;
    EXPECT_EQ(Await(Net().LoadCachedPictureTexture(bad, 0)).message, "Cached image file does not exist");
  }
  EXPECT_TRUE(CacheIsEmpty());
}

TEST_F(PictureFilesTest, ACancelledDownloadLeavesNoFile) {
  Stall("marigold");
  const HttpFileDownloader downloader{url};
  std::stop_source cancel;
  TaskScope scope;
  // Cancels after half a second, while Await below is running and the stalled answer has not come.
  scope.Start([&]() -> Routine {
    co_await Wait(0.5f);
    cancel.request_stop();
  });
  EXPECT_EQ(Await(downloader.EnsureLocalFileAsync(cancel.get_token())).message, "Download cancelled");
  EXPECT_TRUE(CacheIsEmpty());
}

TEST_F(PictureFilesTest, ANameThatCouldLeaveTheCacheFailsUnasked) {
  log.Expect("No usable file name");
  // The names are judged after decoding: %2e%2E is "..", %5C a backslash, %2F a slash and %00 a
  // null character.
  for (const char* name : {"", ".", "..", "%2e%2E", "..%5Cx.jpg", "a%00.jpg", "x%2F.."}) {
    const NetStatus prepared = Await(Net().PreparePictureCache(FileUrl(name), 0));
    EXPECT_FALSE(prepared.success || prepared.message.empty()) << name;
  }
  // A name given by the caller goes through the same check as one taken from an address.
  const HttpFileDownloader named{url, "../AppData"};
  EXPECT_FALSE(Await(named.SaveFileAsync("x")).success);
  // The names are refused before anything is sent.
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(PictureFilesTest, ADamagedFileIsFetchedAgain) {
  log.Expect("Failed to decode cached texture");
  log.Expect("Failed to read local file");
  const std::string whole = Await(Net().DownLoadPicture(url, 64)).result.value();
  const auto damage = [&] {
    // Keeps the first half of the file, so that it exists under the right name but cannot be
    // decoded.
    ASSERT_TRUE(Files::Write(Cached("marigold-1_64x64.jpg"), whole.substr(0, whole.size() / 2)));
  };

  damage();
  // Loading from the cache does not download. It fails and deletes the file, so the next download
  // starts afresh.
  EXPECT_FALSE(Await(Net().LoadCachedPictureTexture(url, 64)).success);
  EXPECT_TRUE(CacheIsEmpty());
  damage();
  // The downloads notice the damage and fetch the picture again instead of returning the broken
  // file.
  EXPECT_EQ(Await(Net().DownLoadPicture(url, 64)).result, whole);
  damage();
  EXPECT_TRUE(Await(Net().DownLoadPictureTexture(url, 64)).result);
}

TEST_F(PictureFilesTest, APictureTooLargeForTheDeviceFails) {
  log.Expect("larger than the largest texture");
  // One pixel wider than the device allows but only one high, so the picture is refused for its
  // width while it stays small.
  Answer("marigold", ImageCodec::EncodePng(Bitmap::Filled({Graphics::Device().maxTextureSize + 1, 1})));
  EXPECT_FALSE(Await(Net().DownLoadPictureTexture(url, 0)).success);
}

TEST_F(PictureFilesTest, TheTrimDeletesTheOldestPicturesUntilTheRestFit) {
  namespace Limiter = PersistentImageCacheLimiter;
  // The files are written from oldest to newest, an hour apart: notes.txt is 8 hours old and a.jpg
  // 4.
  auto written = fs::file_time_type::clock::now() - std::chrono::hours(9);
  for (const char* name : {"notes.txt", "old/deep/z.JPG", "y.webp", "b.png", "a.jpg"}) {
    ASSERT_TRUE(Files::Write(Cached(name), std::string(100, 'x')));
    last_write_time(Cached(name), written += std::chrono::hours(1));
  }
  // A negative limit trims nothing. At 400 the four pictures of 100 bytes just fit, which also
  // shows that notes.txt is not counted.
  for (const int harmless : {-1, 400}) {
    Limiter::SetCacheLimitBytes(harmless);
    Limiter::EnsureWithinLimit();
    EXPECT_TRUE(exists(Cached("old/deep/z.JPG"))) << harmless;
  }

  Limiter::SetCacheLimitBytes(200);
  Limiter::EnsureWithinLimitAsync();
  RunFrames();
  // At 200 the two oldest pictures go. The text file stays although it is older still, and the
  // folder "old" goes once it has become empty.
  EXPECT_THAT(Files::List(Cached("")), testing::ElementsAre(Cached("a.jpg"), Cached("b.png"), Cached("notes.txt")));
  EXPECT_FALSE(exists(Cached("old")));

  log.Expect("应在主线程调用");
  Limiter::SetCacheLimitBytes(100);
  // Called from another thread, the trim only logs and leaves the work for the main thread. So
  // b.png is still there after the join and disappears while frames run.
  std::thread{Limiter::EnsureWithinLimit}.join();
  EXPECT_TRUE(exists(Cached("b.png")));
  EXPECT_TRUE(RunUntil([] { return !exists(Cached("b.png")); }));
}

}  // namespace
}  // namespace tesselko
