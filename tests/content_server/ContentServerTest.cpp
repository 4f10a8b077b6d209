/*
 * Starts a content server with its cache in a temporary folder and talks to it over HTTP as a
 * client would. The helpers turn an endpoint into JSON, a category into a page of rows, and a
 * picture's address into bytes or a size. Start() has to come first in each test, because the
 * helpers dereference the server. The tests then hold the answers against each other, against the
 * preset file and against the pictures and video served.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "content_server/ContentServer.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/media/VideoDecoder.h"
#include "support/TempFolder.h"

namespace tesselko::server {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using Json = nlohmann::json;

const std::filesystem::path Resources = Paths::DefaultResources();
// A set of headers the API accepts. The refusal cases leave out or alter parts of it.
const httplib::Headers GoodHeaders{{"appid", "8"}, {"day", "1"}, {"lang", "en"}};

class ContentServerTest : public testing::Test {
protected:
  void Start(std::filesystem::path pictureFolder = {}) {
    // Port 0 lets the system choose a free port, so addresses are always taken from SiteUrl().
    server.emplace(ContentServer::Options{Resources, folder.Path() / "cache", std::move(pictureFolder), 0});
    ASSERT_TRUE(server->Start());
    // Still the last of February in UTC.
    server->SetTime({std::chrono::sys_days(2024y / 2 / 29) + 23h, 2h});
  }

  // The usual five seconds are too few to render a picture under a sanitizer on a busy machine.
  httplib::Client Client() {
    httplib::Client client(server->SiteUrl());
    client.set_read_timeout(5min);
    return client;
  }

  // A null body sends a GET, any other body a POST. A status other than 200 is reported along with
  // the reply's text.
  Json Ask(const std::string& endpoint, const Json& body = nullptr) {
    const std::string path = "/app-api/api/" + endpoint;
    const auto reply = body.is_null() ? Client().Get(path, GoodHeaders)
                                      : Client().Post(path, GoodHeaders, body.dump(), "application/json");
    EXPECT_EQ(reply->status, 200) << reply->body;
    return Json::parse(reply->body);
  }

  // The default size of 1000 fetches a whole category at once; 1001 is already refused as too
  // large.
  Json Page(int category, int page = 1, int size = 1000) {
    return Ask("item/list/v2", {{"categoryId", category}, {"pageNum", page}, {"pageSize", size}});
  }

  // The suffix goes in before the last dot, so "/files/a.jpg" with "_512x512" becomes
  // "/files/a_512x512.jpg". The address must start with the site's own and contain a dot, or the
  // insertion throws.
  std::string Fetch(const std::string& url, const std::string& suffix = "") {
    std::string path = url.substr(server->SiteUrl().size());
    return Client().Get(path.insert(path.rfind('.'), suffix))->body;
  }

  Vec2Int SizeOf(const std::string& url, const std::string& suffix = "") {
    return ImageCodec::Decode(Fetch(url, suffix)).bitmap.size;
  }

  TempFolder folder;
  std::optional<ContentServer> server;
};

TEST_F(ContentServerTest, NewHoldsThePresetsThenMoreThanTwoPagesOfDistinctPictures) {
  Start();
  const Json all = Page(117)["rows"];
  ASSERT_GT(all.size(), 120u);

  Json paged = Json::array();
  // Four pages of 60 reach up to 240 pictures. Joined, they must equal the single large page, so
  // paging neither skips nor repeats a row.
  for (int page = 1; page <= 4; ++page) {
    const Json answer = Page(117, page, 60);
    EXPECT_EQ(answer["total"], all.size());
    paged.insert(paged.end(), answer["rows"].begin(), answer["rows"].end());
  }
  EXPECT_EQ(paged, all);

  const Json presets = Json::parse(*Files::Read(Resources / "CategoryPresetData.json"))["presetPictures"];
  ASSERT_EQ(presets.size(), 8u);
  // The presets lead the category in the order of their file, and each has a small and a big
  // picture on disk.
  for (std::size_t place = 0; place < presets.size(); ++place) {
    const std::string code = presets[place]["code"];
    EXPECT_EQ(all[place]["code"], code);
    EXPECT_TRUE(exists(Resources / "PrePic" / (code + ".jpg")) && exists(Resources / "PrePic" / (code + "_big.jpg")));
  }

  for (std::size_t place = 1; place < all.size(); ++place) {
    // Strictly falling times mean newest first with no two alike.
    EXPECT_LT(all[place]["onlineTime"], all[place - 1]["onlineTime"]);
    // A picture counts as fresh exactly when it dates from the server's local day. Start() sets
    // 23:00 UTC with an offset of two hours, which is 01:00 on the first of March.
    EXPECT_EQ(all[place]["freshType"] == 1, all[place]["onlineTime"].get<std::string>().starts_with("2024-03-01"));
  }
  // Without this, the equivalence above would also hold if no picture were fresh.
  EXPECT_EQ(all[0]["freshType"], 1);
  // Index 9 lies past the eight presets, which take 0 to 7.
  EXPECT_EQ(SizeOf(all[9]["url"], "_512x512"), Vec2Int(512));
}

TEST_F(ContentServerTest, AVideoOnTheFirstScreenStartsOnItsPictureAndMoves) {
  Start();
  const Json picture = Page(117)["rows"][1];
  const auto file = folder.Path() / "video.mp4";
  ASSERT_TRUE(Files::Write(file, Fetch(picture["videoUrl"])));
  const auto video = VideoDecoder::Open(file);
  const Bitmap first = video->AdvanceTo(0).picture.value();

  const Bitmap still = ImageCodec::Decode(Fetch(picture["url"], "_720x720")).bitmap;
  // The distance below walks both pixel lists to the length of the frame's, so the sizes must
  // agree before it runs.
  ASSERT_EQ(first.size, still.size);
  const auto distanceFromStill = [&still](const Bitmap& frame) {
    const auto distance = [](int a, int b) { return std::abs(a - b); };
    // This is the mean absolute difference per stored pixel value; starting from 0.0 keeps the sum
    // in floating point.
    return std::inner_product(frame.pixels.begin(), frame.pixels.end(), still.pixels.begin(), 0.0, std::plus{},
                              distance) /
           frame.pixels.size();
  };
  // Video compression rules out an exact match, so the first frame only has to come close, while a
  // later one must differ clearly.
  EXPECT_LT(distanceFromStill(first), 4);
  EXPECT_GT(distanceFromStill(video->AdvanceTo(1.5f).picture.value()), 8);
  // A time past the end yields the last frame, whose end shows that the video runs about three
  // seconds.
  const auto last = video->AdvanceTo(10);
  EXPECT_TRUE(last.isLast);
  EXPECT_NEAR(last.shownUntil, 3, 0.1);
}

TEST_F(ContentServerTest, CategoriesAgreeWithTheirPagesAndNoTwoPicturesShareACode) {
  Start();
  std::set<std::string> codes;
  std::size_t pictureCount = 0;
  for (const bool collections : {false, true}) {
    const Json list = Ask(collections ? "category/my_favourite" : "category/list/v2")["data"];
    EXPECT_GE(list.size(), collections ? 4u : 10u);
    for (const Json& category : list) {
      const int id = category["categoryId"];
      const Json rows = Page(id)["rows"];
      EXPECT_EQ(category["count"], rows.size());
      EXPECT_NE(category["sort"], 0);
      // Both sides are booleans: collections have a price above zero, and ordinary categories do
      // not.
      EXPECT_EQ(category["diamand"] > 0, collections);
      // These two have had their counts checked above, but their codes stay out of the comparison
      // for duplicates.
      if (id == 117 || id == 118) continue;
      pictureCount += rows.size();
      for (const Json& row : rows) {
        codes.insert(row["code"]);
        EXPECT_EQ(row["mainType"], collections ? 3 : 1);
        EXPECT_EQ(row["categoryList"][0]["id"], id);
      }
    }
  }
  // A set drops repeats, so equal sizes prove that no code occurs twice, within a category or
  // between two.
  EXPECT_EQ(codes.size(), pictureCount);
}

TEST_F(ContentServerTest, DailyPicturesRunBackThreeMonthsFromTheDayOnTheBanner) {
  Start();
  const Json months = Ask("item/daily/list", {{"startTime", "2020-01-01"}, {"endTime", "2025-02-10"}})["data"];
  std::vector<std::tuple<int, int, std::size_t>> seen;
  for (const Json& month : months)
    seen.emplace_back(month["unitYear"], month["unitMonth"], month["dailyImages"].size());
  // The range asked for spans years, yet only the end date's month and the two before it come
  // back, newest first. The first holds 10 days, as the range ends on the tenth.
  EXPECT_EQ(seen, (decltype(seen){{2025, 2, 10}, {2025, 1, 31}, {2024, 12, 31}}));

  const Json banner = Ask("banner/home", {{"date", "2025-02-10"}})["data"];
  // The first image of the first month belongs to the latest day, which is the banner's day.
  EXPECT_EQ(banner["dailyBanner"]["code"], months[0]["dailyImages"][0]["code"]);
  EXPECT_EQ(SizeOf(banner["dailyBanner"]["imgUrl"], "_512x512"), Vec2Int(512));
  ASSERT_EQ(banner["categoryList"].size(), 3u);
  EXPECT_EQ(SizeOf(banner["categoryList"][0]["picUrl"]), Vec2Int(1280, 720));
}

TEST_F(ContentServerTest, AnotherJourneyHasItsOwnAwards) {
  Start();
  const Json journey = Ask("travel/info")["data"];
  ASSERT_EQ(journey["journeyDatas"].size(), 75u);
  EXPECT_EQ(journey["journeyId"], Ask("travel/baseInfo")["data"]["journeyId"]);
  // The number is the moment set in Start(), in milliseconds since 1970, so the journey must still
  // be open by the server's clock.
  EXPECT_GT(journey["onlineEndTime"], 1'709'247'600'000);
  for (const char* picture : {"bgPicUrl", "awardIcon", "normalStepIcon"}) EXPECT_GT(SizeOf(journey[picture]).x, 0);
  const Json award = journey["journeyDatas"][2]["awardData"];
  EXPECT_EQ(SizeOf(award["awardUrl"]), Vec2Int(1024));

  // The change reaches the running server without a restart, and the award at the same step gets
  // another id.
  server->SetJourneyId(7);
  const Json next = Ask("travel/info")["data"];
  EXPECT_EQ(next["journeyId"], 7);
  EXPECT_NE(next["journeyDatas"][2]["awardData"]["awardId"], award["awardId"]);
}

TEST_F(ContentServerTest, RefusesBadRequests) {
  Start();
  // The defaults let a case spell out only what differs. No body means a GET, while a body, even
  // "{}", means a POST.
  struct Case {
    int status;
    std::string path;
    std::optional<std::string> body;
    httplib::Headers headers = GoodHeaders;
    std::string type = "application/json";
  };
  const std::string page = "/app-api/api/item/list/v2";
  // Bad headers or malformed values give 400, including an id sent as a string, page 0 and a day
  // that does not exist. A well-formed request for something absent gives 404, and the wrong
  // method gives 405 in both directions. The last two rows are plain pages that must answer.
  const Case cases[] = {
      {400, "/app-api/api/travel/info", {}, {}},
      {400, "/app-api/api/travel/info", {}, {{"appid", "8"}, {"day", "0"}, {"lang", "en"}}},
      {400, "/app-api/api/travel/info", {}, {{"appid", "8"}, {"day", "1"}}},
      {403, "/app-api/api/travel/info", {}, {{"appid", "9"}, {"day", "1"}, {"lang", "en"}}},
      {405, "/app-api/api/travel/info", "{}"},
      {405, page},
      {415, page, "{}", GoodHeaders, "text/plain"},
      {400, page, "[1"},
      {400, page, R"({"categoryId":"117","pageNum":1,"pageSize":60})"},
      {400, page, R"({"categoryId":117,"pageNum":0,"pageSize":60})"},
      {400, page, R"({"categoryId":117,"pageNum":1,"pageSize":1001})"},
      {404, page, R"({"categoryId":5,"pageNum":1,"pageSize":60})"},
      {400, "/app-api/api/banner/home", R"({"date":"2025-02-30"})"},
      {400, "/app-api/api/item/daily/list", R"({"startTime":"2025-02-02","endTime":"2025-02-01"})"},
      {404, "/app-api/api/user/create"},
      {404, "/files/../pictures.json"},
      {404, "/files/marigold-1_99999x99999.jpg"},
      {404, "/files/marigold-1_512x256.jpg"},
      {200, "/privacy.html"},
      {200, "/terms"},
  };
  for (const auto& [status, path, body, headers, type] : cases) {
    const auto reply = body ? Client().Post(path, headers, *body, type) : Client().Get(path, headers);
    EXPECT_EQ(reply->status, status) << path << ' ' << body.value_or("");
  }
}

TEST_F(ContentServerTest, AFolderOfPicturesBecomesTheCatalogue) {
  const auto pictures = folder.Path() / "pictures";
  // The extension is in capitals, so the listing must not depend on its case.
  ASSERT_TRUE(Files::Write(pictures / "Red/a_1.PNG", ImageCodec::EncodePng(Bitmap::Filled({40, 30}, {1, 0, 0, 1}))));
  ASSERT_TRUE(Files::Write(pictures / "Torn/b.jpg", "not a picture"));
  ASSERT_TRUE(Files::Write(pictures / "Words/c.txt", "not listed"));
  Start(pictures);

  const Json list = Ask("category/list/v2")["data"];
  // Two categories come before those made from folders. "Red" and "Torn" follow, and "Words" gets
  // none because it holds no picture.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[2]["name"], "Red");
  EXPECT_GT(Page(117)["total"], 120);
  // The picture has been scaled and encoded again, so its red need not be exactly 1.
  EXPECT_GT(ImageCodec::Decode(Fetch(list[2]["picUrl"], "_512x512")).bitmap.At({9, 9}).r, 0.9f);
  // A broken picture is still listed; the failure shows only when it is fetched, as JSON in place
  // of an image.
  EXPECT_EQ(Json::parse(Fetch(list[3]["picUrl"]))["code"], 500);
}

TEST_F(ContentServerTest, OnePortHasOneServer) {
  Start();
  const std::string url = server->SiteUrl();
  // The second server is given the first one's port, read from the digits after the last colon.
  ContentServer second({Resources, folder.Path(), {}, std::stoi(url.substr(url.rfind(':') + 1))});
  EXPECT_FALSE(second.Start());
  EXPECT_EQ(second.SiteUrl(), url);

  ASSERT_TRUE(Client().Get("/terms"));
  server->Stop();
  EXPECT_FALSE(Client().Get("/terms"));
  // A failed start leaves the object usable, so the same one can try again once the port is free.
  EXPECT_TRUE(second.Start());
  // Client() still uses the first server's address, which the second now answers.
  EXPECT_TRUE(Client().Get("/terms"));
}

}  // namespace
}  // namespace tesselko::server
