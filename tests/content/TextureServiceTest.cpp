/*
 * Drives picture loading from request to callback: shared downloads, failures, pausing and
 * priority, cache eviction, and presets that need no server. The fixture puts a TextureService
 * into the scene, and its callbacks append to three parallel lists, so a test waits for a number
 * of arrivals and then looks at their order, textures and times. The eviction test works on a
 * TextureCache of its own.
 */
#include <gmock/gmock.h>

#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/pictures/TextureService.h"
#include "engine/gfx/ImageCodec.h"
#include "support/ServedTest.h"

namespace tesselko {
namespace {

using testing::ElementsAre;

class TextureServiceTest : public ServedTest {
protected:
  void OnLaunch() override {
    ServedTest::OnLaunch();
    // Service() dereferences the instance, so the component must be in the scene before a test
    // body runs.
    Scenes::Root().AddChild("Textures").Add<TextureService>();
  }

  static TextureService& Service() { return *TextureService::Instance(); }
  void ServeAnyPicture() { Answer("/files/", ImageCodec::EncodePng(Bitmap::Filled({2, 2}))); }

  void Request(const std::string& name) {
    Service().RequestTexture(FileUrl(name), 0, false, owner, [this, name](TexturePtr texture) {
      arrived.push_back(name);
      textures.push_back(std::move(texture));
      times.push_back(Time::UnscaledNow());
    });
  }
  // The count is a running total for the test and must be met exactly, not just reached or passed.
  bool RunUntilArrived(std::size_t count) {
    return RunUntil([&] { return arrived.size() == count; });
  }

  void TearDown() override {
    // Drops the fixture's references first, so they do not keep textures alive past the base
    // class's teardown.
    textures.clear();
    ServedTest::TearDown();
  }

  Trackable owner;
  std::vector<std::string> arrived;
  std::vector<TexturePtr> textures;
  std::vector<double> times;
};

TEST_F(TextureServiceTest, RequestsForOneAddressShareADownloadAndAreAnsweredInTurn) {
  ServeAnyPicture();
  Request("a.png");
  // The temporary owner dies at the end of this statement, before the download is answered, so
  // only the first and third requests count as arrivals.
  Service().RequestTexture(FileUrl("a.png"), 0, false, Trackable{},
                           [](TexturePtr) { ADD_FAILURE() << "Its owner died"; });
  Request("a.png");
  ASSERT_TRUE(RunUntilArrived(2));
  EXPECT_TRUE(textures[0] && textures[0] == textures[1]);
  EXPECT_GE(times[1] - times[0], TextureService::CallbackInterval);

  Request("a.png");
  // There is no wait here: a cached texture is delivered inside the call itself.
  EXPECT_EQ(arrived.size(), 3u);
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(TextureServiceTest, AFailureGivesNullAndIsNotRemembered) {
  log.Expect("Fail LoadTexture: ");
  log.Expect("Fail DecodeTexture: ");
  log.Expect("url is null or empty");
  log.Allow("a.png");
  EXPECT_EQ(Service().GetTexture("", 0, false).Result(), nullptr);

  // Faults are used up in order: attempt 1 gets status 500, attempt 2 a body that cannot be
  // decoded, attempt 3 the real picture.
  server.AddFault({.reply = {{500}}, .times = 1});
  server.AddFault({.reply = {{200, "no picture"}}, .times = 1});
  ServeAnyPicture();
  for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
    Request("a.png");
    ASSERT_TRUE(RunUntilArrived(attempt));
    EXPECT_EQ(textures.back() != nullptr, attempt == 3);
  }
}

TEST_F(TextureServiceTest, APauseHoldsDecodingAndPriorityDecidesWhatComesFirst) {
  ServeAnyPicture();
  Service().SetDecodePaused(true);
  for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) Request(name);
  RunFor(1);
  EXPECT_EQ(server.Requests().size(), 4u);
  EXPECT_TRUE(arrived.empty());

  Service().PrioritizeTextures(std::array{FileUrl("d.png"), FileUrl("b.png")});
  Service().SetDecodePaused(false);
  ASSERT_TRUE(RunUntilArrived(4));
  EXPECT_THAT(std::span(arrived).first(2), testing::UnorderedElementsAre("d.png", "b.png"));
  EXPECT_THAT(std::span(arrived).last(2), ElementsAre("a.png", "c.png"));
}

TEST_F(TextureServiceTest, EvictionSparesThePinnedAndTheRecentAndNeverTakesATextureFromItsUser) {
  TextureCache cache;
  const auto store = [&](const std::string& key, bool pin = false) {
    return cache.Store(key, Texture::Create({1, 1}), pin);
  };
  store("pinned", true);
  store("pinned later");
  store("used again");
  const TexturePtr shown = store("shown");
  const std::weak_ptr<Texture> forgotten = store("forgotten");
  cache.Use("pinned later", true);
  cache.Use("used again", false);
  // MaxCacheCount - 1 further entries bring the unpinned ones to MaxCacheCount + 2. The two least
  // recently used, "shown" and "forgotten", drop out.
  for (std::size_t count = 1; count < TextureCache::MaxCacheCount; ++count) store(std::to_string(count));

  EXPECT_TRUE(cache.Contains("pinned") && cache.Contains("pinned later") && cache.Contains("used again"));
  EXPECT_FALSE(cache.Contains("shown") || cache.Contains("forgotten"));
  // After eviction the cache soon lets go of a texture still in use, but holds an unused one until
  // DestroyInterval has passed.
  cache.Update(5);
  EXPECT_EQ(shown.use_count(), 1);
  EXPECT_FALSE(forgotten.expired());
  cache.Update(TextureCache::DestroyInterval);
  EXPECT_TRUE(forgotten.expired());

  const std::weak_ptr<Texture> trimmed = cache.Use("2", false);
  cache.Use("1", false);
  // Pinned entries do not count toward the one that stays. "1" was used last, so "2" goes, and at
  // once.
  cache.TrimTo(1);
  EXPECT_TRUE(cache.Contains("1") && cache.Contains("pinned") && cache.Contains("pinned later"));
  EXPECT_TRUE(trimmed.expired());
}

TEST_F(TextureServiceTest, PresetPicturesNeedNoServer) {
  const auto& presets = CategoryPictureLocalData::Instance();
  ASSERT_EQ(presets.GetPreset8().size(), 8u);
  const std::string code = presets.GetPreset8().back().Code;
  EXPECT_TRUE(presets.HasPreSetPic(code));
  EXPECT_FALSE(presets.HasPreSetPic("Marigold-1"));

  EXPECT_EQ(Service().GetTextureByPicId(code)->Width(), 512);
  EXPECT_GT(Service().GetTextureByPicId(code + "_big")->Width(), 1024);
  EXPECT_EQ(Service().GetTextureByPicId("../catalogue/none"), nullptr);
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace tesselko
