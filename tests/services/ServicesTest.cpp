#include <gmock/gmock.h>

#include "engine/core/Global.h"
#include "engine/core/Guarded.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"
#include "services/Deployment.h"
#include "services/EventJournal.h"
#include "services/StandIns.h"
#include "services/analytics/AnalyticsService.h"
#include "services/app/AppServices.h"
#include "services/gallery/Gallery.h"
#include "services/url/LocalUrlOpener.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using testing::HasSubstr;

class ServicesTest : public HostTest {
protected:
  void OnLaunch() override { ProvideStandIns(true); }

  void Merge(std::string_view json) {
    ASSERT_TRUE(Files::Write(dataFolder.Path() / "mine.json", json));
    // Throws when the file is rejected, which the bad-settings cases rely on.
    Deployment::Current().MergeFile(dataFolder.Path() / "mine.json");
  }

  // A missing file reads as empty text.
  static std::string DataFile(std::string_view name) { return Files::Read(Paths::Get().data / name).value_or(""); }
};

TEST_F(ServicesTest, ASettingsFileChangesOnlyWhatItNames) {
  Merge(R"({"contentUrl": "https://example.org:8443/app-api", "ads": {"android": {"banner": ""}},
            "attribution": {"tokens": {"jigsaw_complete": "abc123"}}})");
  const Deployment& deployment = Deployment::Current();
  EXPECT_EQ(deployment.appId, "8");
  // The terms page takes scheme, host and port from the content URL, but not its path.
  EXPECT_EQ(deployment.TermsPage(), "https://example.org:8443/terms");
  EXPECT_EQ(deployment.ads.android.banner, "");
  EXPECT_NE(deployment.ads.android.rewarded, "");
  // Tokens are merged one by one: naming a single token keeps the rest of the table.
  EXPECT_EQ(deployment.attribution.tokens.size(), 48u);
  EXPECT_EQ(deployment.attribution.tokens.at("jigsaw_complete"), "abc123");
}

TEST_F(ServicesTest, ABadSettingsFileSaysWhyAndChangesNothing) {
  const std::pair<const char*, const char*> cases[]{
      {R"({"appId": "9",)", "not valid JSON"},
      {R"({"appId": "9", "standIns": {"ads": "no"}})", R"(expected true or false for "standIns.ads")"},
      {R"({"appId": "9", "standIns": {"adds": false}})", R"(no setting "adds")"},
      {R"({"appId": "9", "applicationIdentifier": "../.."})", "names a folder"},
  };
  // Every case puts a new appId ahead of its mistake. Still finding "8" shows that nothing is
  // applied before the whole file has been accepted.
  for (const auto& [json, reason] : cases) {
    EXPECT_THAT([&] { Merge(json); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    EXPECT_EQ(Deployment::Current().appId, "8");
  }
}

TEST_F(ServicesTest, TheGalleryWritesAPngInsideItsAlbumOnly) {
  const Bitmap picture = Bitmap::Filled({3, 2}, Color::Hex(0x2F7DF6));
  const auto saved = Locate<Gallery>().SaveImage(picture, "Tesselko", "puzzle_1.png");
  // This name would climb out of the album folder, so the save must report failure.
  const auto escaping = Locate<Gallery>().SaveImage(picture, "Tesselko", "../puzzle_1.png");
  log.Expect("[Gallery]");
  // Both saves are started first; their results are read after the frames have run.
  RunFrames();

  EXPECT_EQ(saved.Result().path, Paths::Get().pictures / "Tesselko" / "puzzle_1.png");
  EXPECT_EQ(ImageCodec::Decode(Files::Read(saved.Result().path).value()).bitmap, picture);
  EXPECT_FALSE(escaping.Result().success);
}

TEST_F(ServicesTest, TheOpenerIsNeverHandedAnOption) {
  auto& opener = dynamic_cast<LocalUrlOpener&>(Locate<UrlOpener>());
  log.Expect("Cannot open");
  // A leading dash could be taken for a command-line option, so the opener refuses it and does not
  // record it.
  opener.Open("--manual");
  opener.Open("https://example.org/terms");
  EXPECT_THAT(opener.Requests(), testing::ElementsAre("https://example.org/terms"));
}

TEST_F(ServicesTest, AnalyticsLinesKeepTheirTypesAndTheFileItsBound) {
  AnalyticsService& analytics = Locate<AnalyticsService>();
  // The same number as text, integer and floating point must come out as "7", 7 and 7.0.
  analytics.LogEvent("done", {{"id", "7"}, {"count", std::int64_t{7}}, {"seconds", 7.0}, {"", ""}});
  EXPECT_THAT(DataFile("analytics.jsonl"),
              testing::StartsWith(R"({"event":"done","parameters":{"id":"7","count":7,"seconds":7.0},"time":)"));

  // Writes at least 3.5 million bytes. If LimitBytes were raised beyond that, the size checks
  // below would no longer test the bound.
  for (int i = 0; i < 35; ++i) analytics.LogEvent("long", {{"text", std::string(100'000, 'x')}});
  analytics.LogEvent("last", {});
  EXPECT_LE(DataFile("analytics.jsonl").size(), EventJournal::LimitBytes);
  EXPECT_LE(DataFile("analytics.jsonl.old").size(), EventJournal::LimitBytes);
  EXPECT_THAT(DataFile("analytics.jsonl"), HasSubstr(R"("event":"last")"));
}

TEST_F(ServicesTest, AnUncaughtExceptionLeavesACrashReport) {
  Locate<AppServices>().StartDefaultApp();
  Locate<AppServices>().SetUncaughtExceptionsFatal(true);
  log.Expect("out of pieces");
  // The exception must end inside Guarded, leaving its message and the fatal flag in the report.
  Guarded([] { throw std::runtime_error{"out of pieces"}; });
  EXPECT_THAT(DataFile("crashes.jsonl"), HasSubstr(R"(out of pieces","fatal":true)"));
}

}  // namespace
}  // namespace tesselko
