/*
 * Pins down the exact text of the analytics events and which of them are also attributed. The
 * tests call the LogEvent functions directly and read the results back through TakeEvents() and
 * TakeAttributions(), which empty what they return. Names, parameter order and the difference
 * between a number and a quoted number are all compared as text, so a change to any of them fails
 * here. Later tests cover the counters kept across launches and calls with missing data.
 */
#include "analytics/AnalyticCounters.h"
#include "analytics/AnalyticsAttribution.h"
#include "analytics/AppAnalyticHandler.h"
#include "analytics/ReportingTest.h"
#include "content/pictures/BasePictureItemViewData.h"
#include "engine/io/Preferences.h"

namespace tesselko {
namespace {

using namespace AppAnalyticHandler;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives every test one fully described picture. A test may change it, as each test gets its own
// fixture object.
class AnalyticsTest : public ReportingTest {
protected:
  // Built from JSON in the wire format, so the picture passes through the same kind of mapping as
  // received data. The values return in the expected events: "birds" from the category list, 9
  // from categoryId, 2 from unlockMethod and 4 from sort.
  AnalyticsTest() {
    item.Init(Json::Read<CategoryPictureItemData>(
        R"({"code":"owl","categoryId":9,"mainType":1,"sort":4,"unlockMethod":2,"categoryList":[{"id":9,"code":"birds"}]})",
        JsonMapping::Wire));
  }

  BasePictureItemViewData item;
};

TEST_F(AnalyticsTest, EveryEventCarriesItsParametersInOrderAndType) {
  // The picture's part of an event. The category is sent as the string "9", not as a number.
  const std::string who =
      R"("image_id":"owl","image_source":"birds","image_type":"normal","image_category":"9","image_collection":"birds")";
  // The state of a running game, shared by the item events and level_1_complete. A duration of
  // 1500 passed in appears as 1.5, so milliseconds become seconds.
  const std::string game = R"("hint_usage_count":2,)" + who +
                           R"(,"jigsaw_progress":40.0,"unlock_method":"2","complete_duration":1.5,"jigsaw_piece":"36")";
  const std::string journey = R"("travel_id":"3","travel_name":"Alps")";
  const std::string level =
      R"({"image_id":"owl","level_num":5,"level_type":"BlockFit","total_pieces":"36","missing_pieces":"9",)" + journey +
      "}";
  const std::string postcard = "{" + journey + R"(,"level_num":5})";

  // Leaving out the second argument asserts that nothing was attributed. A bare name there also
  // means no parameters, since TakeAttributions() appends them when there are some.
  const auto check = [](const Lines& events, const Lines& attributions = {}) {
    EXPECT_EQ(TakeEvents(), events);
    EXPECT_EQ(TakeAttributions(), attributions);
  };

  // 1100 milliseconds become 1.1 as a float and are written as a double, which gives the long tail
  // of digits in the expected text.
  LogEventAnalyticJigsaw("jigsaw_page_enter", &item, 36, 1100);
  check({"jigsaw_page_enter{" + who +
         R"(,"unlock_method":"2","jigsaw_piece":"36","complete_duration":1.100000023841858,"image_location":"4"})"});

  // One completion sends two events, the general one and the one numbered by the running total,
  // here 1. Both are attributed.
  LogEventJigsawComplete(&item, 36, 1500, 40, 2);
  check({"jigsaw_complete{" + who +
             R"(,"unlock_method":"2","jigsaw_piece":"36","complete_duration":1.5,"complete_num":1})",
         "level_1_complete{" + game + "}"},
        {"jigsaw_complete", "level_1_complete"});

  LogEventClickPicture(&item);
  check({"level_1_click{" + who + R"(,"jigsaw_progress":0.0,"unlock_method":"2"})"});

  // The session length is cut to whole seconds, so 2999 gives 2, while complete_duration keeps its
  // fraction.
  LogEventJigsawSessionEnd(&item, 36, 2999, 1, 50, 12.5f);
  check({"jigsaw_session_end{" + who +
         R"(,"unlock_method":"2","jigsaw_piece":"36","jigsaw_session_duration":2,"jigsaw_session_hint_count":1,)"
         R"("jigsaw_session_end_progress":50.0,"jigsaw_progress_diff_last":12.5,"image_location":"4"})"});

  // The last argument is the number of hints received, and it is written first in the event.
  LogEventHintRecived(&item, 36, 40, 1500, 2, 3);
  // These functions must share one signature, or the type of the list cannot be deduced.
  for (const auto send :
       {LogEventHintUse, LogEventCleanUse, LogEventEdgeUse, LogEventViewUse, LogEventBackgroundSelect}) {
    send(&item, 36, 40, 1500, 2);
  }
  // Selecting a background and using it send the same event name; using it adds background_id.
  LogEventBackgroundUse(&item, 36, 40, 1500, 2, 6);
  check({R"(hint_item_received{"hint_receive_count":3,)" + game + "}", "hint_item_used{" + game + "}",
         "clean_item_used{" + game + "}", "edge_item_used{" + game + "}", "view_item_used{" + game + "}",
         "background_item_used{" + game + "}", "background_item_used{" + game + R"(,"background_id":"6"})"});

  // A picture without data stands for a page that has no category of its own, so the category is
  // sent as -1 and the collection comes from the argument.
  const BasePictureItemViewData collectionPage;
  LogEventBannerShow(&collectionPage, "owls", "Collection");
  LogEventBannerClick(&item, "", "Daily");
  check({R"(banner_show_once{"image_category":"-1","image_collection":"owls","jump_position":"Collection"})",
         R"(banner_click{"image_category":"9","image_collection":"","jump_position":"Daily"})"});

  LogEventTravelPopupShow("3", "Alps");
  // A missing name drops travel_name from the event instead of sending it empty. In the
  // attributions below, this click reads back as a second travel_popup_show.
  LogEventTravelPopupClick("3", std::nullopt);
  LogEventTravelPageShow("tab", "3", "Alps");
  LogEventTravelLevelEnter("owl", 5, "BlockFit", "36", "9", "3", "Alps");
  LogEventTravelLevelComplete("owl", 5, "BlockFit", "36", "9", "3", "Alps");
  LogEventTravelComplete("3", "Alps");
  check({"travel_popup_show{" + journey + "}", R"(travel_popup_click{"travel_id":"3"})",
         R"(travel_page_show{"page_show_source":"tab",)" + journey + "}", "travel_level_enter" + level,
         "travel_level_complete" + level, "travel_complete{" + journey + "}"},
        {"travel_popup_show", "travel_popup_show", "travel_page_show", "travel_level_enter", "travel_level_complete",
         "travel_complete"});

  LogEventAwardPageShow("my");
  for (const auto send :
       {LogEventPostcardObtained, LogEventPostcardClickView, LogEventPostcardClickSave, LogEventPostcardClickShare}) {
    send("3", "Alps", 5);
  }
  check({R"(award_page_show{"page_show_source":"my"})", "postcard_obtained" + postcard,
         "postcard_click_view" + postcard, "postcard_click_save" + postcard, "postcard_click_share" + postcard},
        {"award_page_show", "postcard_obtained", "postcard_click_view", "postcard_click_save", "postcard_click_share"});
}

// Three launches repeat the same actions with piece indices 0, 1 and 2. The drags are reported in
// the first launch alone and the snaps in the first two, so what has been sent must outlive a
// relaunch.
TEST_F(AnalyticsTest, FirstTimeEventsAreSentOncePerInstallation) {
  for (int launch = 0; launch < 3; ++launch) {
    LogEventPieceDragFromBottom("owl", 36, launch);
    LogEventPieceDragFromBoard("owl", 36, launch);
    LogEventPieceSnap("owl", "group", launch);
    Relaunch();
  }
  EXPECT_THAT(TakeEvents(),
              ElementsAre(R"(first_drag_from_bottom{"image_id":"owl","jigsaw_piece":"36","piece_index":0})",
                          R"(first_drag_in_board{"image_id":"owl","jigsaw_piece":"36","piece_index":0})",
                          R"(first_piece_snap{"image_id":"owl","snap_position":"group","piece_index":0})",
                          R"(second_piece_snap{"image_id":"owl","snap_position":"group","piece_index":1})"));
  // Attribution carries the piece index as a string where the event has a number, and the drag on
  // the board is not attributed at all.
  EXPECT_THAT(TakeAttributions(),
              ElementsAre(R"(first_drag_from_bottom{"image_id":"owl","jigsaw_piece":"36","piece_index":"0"})",
                          R"(first_piece_snap{"image_id":"owl","snap_position":"group","piece_index":"0"})",
                          R"(second_piece_snap{"image_id":"owl","snap_position":"group","piece_index":"1"})"));

  // Six clicks give four events, as the numbered click events end at the fourth.
  for (int click = 0; click < 6; ++click) LogEventClickPicture(&item);
  EXPECT_THAT(TakeEventNames(), ElementsAre("level_1_click", "level_2_click", "level_3_click", "level_4_click"));
}

// With the app services unavailable no event is sent, but the stored total and the attributions
// must not lose a completion.
TEST_F(AnalyticsTest, CompletionsAreCountedAndAttributedWhileAnalyticsIsUnavailable) {
  AppDomainFlags::Get().IsAppServicesInitialized = false;
  for (int i = 0; i < 40; ++i) LogEventJigsawComplete(&item, 36, 0, 100, 0);

  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_EQ(Preferences::GetInt(AnalyticCounters::CompletedPuzzles), 40);
  Lines levels = TakeAttributions();
  // Takes out the one entry per completion and checks their number, which leaves the numbered
  // milestones in order. Those thin out after 5 and end at 30, so completions 31 to 40 add none.
  EXPECT_EQ(std::erase(levels, "jigsaw_complete"), 40u);
  Lines expected;
  for (const int count : {1, 2, 3, 4, 5, 7, 10, 15, 20, 25, 30})
    expected.push_back(fmt::format("level_{}_complete", count));
  EXPECT_EQ(levels, expected);
}

// Covers both a null picture and one whose data is empty. Neither sends an event, and a completion
// without a usable picture is not added to the stored total.
TEST_F(AnalyticsTest, AMissingPictureOrCategoryDoesNoHarm) {
  BasePictureItemViewData nameless;
  nameless.Init(CategoryPictureItemData{});
  for (const Picture picture : {Picture{}, Picture{&nameless}}) {
    LogEventAnalyticJigsaw("image_cover_show", picture);
    LogEventJigsawComplete(picture, 36, 0, 100, 0);
  }
  LogEventBannerShow(nullptr, "", "Daily");
  // Of the calls with null, these three report the problem in the log.
  log.Expect("LogEventClickPicture error:");
  log.Expect("LogEventHintUse error:");
  log.Expect("LogEventJigsawSessionEnd error:");
  LogEventClickPicture(nullptr);
  LogEventHintUse(nullptr, 36, 0, 0, 0);
  LogEventJigsawSessionEnd(nullptr, 36, 0, 0, 0, 0);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_EQ(Preferences::GetInt(AnalyticCounters::CompletedPuzzles), 0);

  // A picture that merely lacks its category is still reported, with -1 in its place.
  item.mSCategoryPicItemData->CategoryId.reset();
  LogEventAnalyticJigsaw("image_cover_show", &item);
  EXPECT_THAT(TakeEvents(), ElementsAre(testing::HasSubstr(R"("image_category":"-1")")));
}

// Without a token there is nothing to send, so the call logs the problem and returns without an
// attribution.
TEST_F(AnalyticsTest, AnEventWithoutATokenIsNotAttributed) {
  Deployment::Current().attribution.tokens.erase("image_cover_show");
  log.Expect("[AnalyticsAttribution] Event token is null or empty");
  AnalyticsAttribution::TrackEvent(AttributionEventToken::image_cover_show);
  EXPECT_THAT(TakeAttributions(), IsEmpty());
}

}  // namespace
}  // namespace tesselko
