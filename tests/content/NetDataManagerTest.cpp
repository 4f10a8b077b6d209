/*
 * Sends real requests to a local server and checks what the content client makes of the answers.
 * Good answers are read into records, while bad ones must end in a failure with a message and no
 * result. One helper asks every endpoint in turn, so that each kind of fault is tried on all of
 * them. Smaller tests cover the time-out, the day count, the deletion of saves and the naming of
 * sized pictures.
 */
#include <gmock/gmock.h>

#include "content/UntrustedServer.h"
#include "content/net/HttpHelper.h"
#include "content/net/NetDataManager.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "framework/localization/LocalizationManager.h"
#include "support/ServedTest.h"

namespace tesselko {
namespace {

using testing::HasSubstr;

class NetDataManagerTest : public ServedTest {
protected:
  static NetDataManager& Net() { return NetDataManager::Instance(); }

  // Asks every endpoint. Each must fail, with `reason` where the endpoint passes its reason on.
  void ExpectEveryRequestToFail(const testing::Matcher<std::string>& reason) {
    const auto expectFailure = [this](auto request, const testing::Matcher<std::string>& message) {
      const auto answer = Await(std::move(request));
      // A failure must not bring a result along, so either one being set is an error.
      EXPECT_FALSE(answer.success || answer.result);
      EXPECT_THAT(answer.message, message);
    };
    expectFailure(Net().GetCategoryList(APIPath::GetCategoryList()), reason);
    expectFailure(Net().GetCategoryPictureList(117, 1, 60, 0), reason);
    expectFailure(Net().GetJourneyData(), reason);
    expectFailure(Net().GetJourneyPopupData(), reason);
    expectFailure(Net().GetDailyItemsList("2020-01-01", "2025-06-18"), "Request failed");
    expectFailure(Net().GetHomeBannerDataList("2025-06-18"), "Request failed");
  }
};

TEST_F(NetDataManagerTest, ReadsEveryAnswerOfTheLocalServer) {
  // Chosen before the first request, since the language is sent with each one and is checked below
  // as zh-TW.
  LocalizationManager::Instance().SetCurrentLanguage(LanguageType::ChineseTraditional);
  EXPECT_EQ(Await(Net().GetCategoryList(APIPath::GetCategoryList())).result->Data->front().CategoryId, 117);
  EXPECT_GE(Await(Net().GetCategoryList(APIPath::GetCollectionsList())).result->Data->size(), 4u);

  const auto page = Await(Net().GetCategoryPictureList(117, 2, 60, 10));
  EXPECT_TRUE(page.success && page.message.empty());
  EXPECT_EQ(page.result->Code, 200);
  EXPECT_EQ(page.result->Rows->size(), 60u);
  const server::Request sent = server.Requests("item/list").at(0);
  // The fourth argument, 10, is the time-out in seconds. It stays on this side and does not appear
  // in the body.
  EXPECT_EQ(sent.body, R"({"categoryId":117,"pageNum":2,"pageSize":60})");
  EXPECT_EQ(sent.contentType, "application/json;charset=utf-8");
  EXPECT_EQ(std::tie(sent.appId, sent.day, sent.language), std::tuple("8", "1", "zh-TW"));

  const auto today = Await(Net().GetDailyItemsList("2020-01-01", "2025-06-18")).result->Data->at(0).DailyImages->at(0);
  // The newest day comes first: the range ends on the 18th, and so does the first picture. The
  // banner for that date must show the same one.
  EXPECT_EQ(today.UnitDay, 18);
  EXPECT_EQ(Await(Net().GetHomeBannerDataList("2025-06-18")).result->Data->DailyBanner->ImgUrl, today.Url);
  EXPECT_EQ(Await(Net().GetJourneyData()).result->journeyDatas->size(), 75u);
  EXPECT_GT(Await(Net().GetJourneyPopupData()).result->onlineEndTime, WallClock::UnixMilliseconds());
}

TEST_F(NetDataManagerTest, BadAnswersFailWithTheirReason) {
  log.Expect("Request failed with exception: ");
  // A blank body adds nothing to the reason, so the 404 stays on one line, while a body with text
  // follows after a line break. The mistyped answer may be blamed on either field, because the
  // endpoints read different ones.
  const std::pair<Fault, testing::Matcher<std::string>> cases[] = {
      {{.reply = {{404, " "}}}, AllOf(HasSubstr("404"), Not(HasSubstr("\n")))},
      {{.reply = {{500, R"({"msg":"down"})"}}}, AllOf(HasSubstr("500"), testing::EndsWith("\n{\"msg\":\"down\"}"))},
      {{.reply = {{200, "<html>"}}}, testing::Ne("")},
      {{.reply = {{200, R"({"data":5,"rows":"x"})"}}}, AnyOf(HasSubstr("data"), HasSubstr("rows"))},
      {{.cutOff = true}, testing::Ne("")},
  };
  for (const auto& [fault, reason] : cases) {
    SCOPED_TRACE(fault.reply ? fault.reply->body : "cut off");
    server.AddFault(fault);
    ExpectEveryRequestToFail(reason);
    // Removes the fault before the next is added, so that each case meets only its own.
    server.ClearFaults();
  }

  // From here on there is no server at all, and the failure comes from the connection itself.
  server.Stop();
  ExpectEveryRequestToFail(testing::Ne(""));

  const UntrustedServer impostor;
  // Points the same endpoints at a server whose certificate is not accepted. The message must name
  // the certificate, which shows that the request did not fail for some other reason.
  Deployment::Current().contentUrl = impostor.Url() + "/app-api";
  ExpectEveryRequestToFail(HasSubstr("certificate"));
}

TEST_F(NetDataManagerTest, AnEmptyBodyFailsButAnEmptyRecordSucceeds) {
  log.Expect("Request completed but returned an empty response.");
  Answer("", "");
  EXPECT_EQ(Await(Net().GetCategoryList(APIPath::GetCategoryList())).message, "Empty response");
  // The picture list reports an empty body in general words, though it passes other reasons on.
  EXPECT_EQ(Await(Net().GetCategoryPictureList(117, 1, 60, 0)).message, "Request failed");

  server.ClearFaults();
  Answer("", R"({"code":500})");
  // A body without data is still an answer: the request succeeds and the result is empty. The code
  // 500 inside the body is handed on as a value and does not count as a failed request.
  const auto journey = Await(Net().GetJourneyData());
  EXPECT_TRUE(journey.success && !journey.result);
  EXPECT_EQ(Await(Net().GetCategoryPictureList(117, 1, 60, 0)).result->Code, 500);
}

TEST_F(NetDataManagerTest, AStalledRequestEndsAtItsTimeOut) {
  log.Expect("timeout");
  Stall("item/list");
  // Unscaled time is measured, because the time-out is in real seconds and not in game time.
  const double start = Time::UnscaledNow();
  EXPECT_FALSE(Await(Net().GetCategoryPictureList(117, 1, 60, 5)).success);
  EXPECT_NEAR(Time::UnscaledNow() - start, 5, 0.1);
}

TEST_F(NetDataManagerTest, TheDayCountsUtcDatesSinceTheFirstLaunch) {
  // Midnight UTC of the current day, in seconds. One second earlier belongs to the day before and
  // so gives day 2, even if less than 24 hours have passed; nine days earlier gives 10. A first
  // launch in the future, a value of zero or less, and text that is no number all give day 1.
  const std::int64_t midnight = WallClock::UtcNow().DayNumber() * SecondsPerDay;
  const std::pair<std::string, int> cases[] = {{std::to_string(midnight), 1},
                                               {std::to_string(midnight - 1), 2},
                                               {std::to_string(midnight - 9 * SecondsPerDay), 10},
                                               {std::to_string(midnight + 3 * SecondsPerDay), 1},
                                               {"0", 1},
                                               {"-5", 1},
                                               {"soon", 1}};
  for (const auto& [firstOpen, day] : cases) {
    Preferences::SetString("FirstOpenTime", firstOpen);
    EXPECT_EQ(HttpHelper::GetCurrentOpenDay(), day) << firstOpen;
  }
}

TEST_F(NetDataManagerTest, DeletingSaveDataLeavesOnlyTheCatalogueCaches) {
  const auto& data = Paths::Get().data;
  // The files lie at different depths, so the two save folders have to go with all they contain.
  for (const char* file : {"AppData/AppData", "SavedGames/Journey/1/bg.png", "daily_cache.json"}) {
    ASSERT_TRUE(Files::Write(data / file, "x"));
  }
  Preferences::SetInt("tipCount", 3);
  NetDataManager::DeleteSaveData();
  EXPECT_FALSE(exists(data / "AppData") || exists(data / "SavedGames") || Preferences::HasKey("tipCount"));
  EXPECT_TRUE(exists(data / "daily_cache.json"));
}

TEST(UrlBySizeTest, TheSuffixGoesBeforeTheLastSegmentsExtension) {
  EXPECT_EQ(NetDataManager::GetUrlBySize("http://a.b/photo.v2.jpg", 512), "http://a.b/photo.v2_512x512.jpg");
  EXPECT_EQ(NetDataManager::GetUrlBySize("http://a.b/photo.jpg", 0), "http://a.b/photo.jpg");
  // These stay as they are: an empty text, a bare name without a path, a dot only in a folder,
  // nothing before the dot, and an address that ends in a slash.
  for (const char* url : {"", "photo.jpg", "http://h/a.b/c", "http://h/.jpg", "http://a.b/"}) {
    EXPECT_EQ(NetDataManager::GetUrlBySize(url, 256), url);
  }
}

}  // namespace
}  // namespace tesselko
