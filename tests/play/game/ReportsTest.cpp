#include <map>

#include "engine/io/Preferences.h"
#include "play/tools/ToolsScenario.h"
#include "support/RecordedEvents.h"

namespace tesselko {
namespace {

// What the chooser, the tools and the completion panel tell analytics, in the order the player gave cause.
class ReportsTest : public ToolsScenario {
protected:
  // Neither the lucky double nor any other offer follows the reward.
  void SetUp() override {
    ToolsScenario::SetUp();
    Preferences::SetInt("jigsaw_complete_num", 10);
    Preferences::SetInt("FavorablePopupShowCount", 3);
  }

  // Each of those events as its name, followed by the one parameter that tells it apart, if any.
  // Takes them, so that the next call has only those that came after.
  static std::vector<std::string> Reports() {
    static const std::map<std::string, std::string, std::less<>> Watched{
        {"image_cover_show", "image_source"},
        {"image_cover_click", "image_source"},
        {"piece_count_page_show", ""},
        {"piece_count_confirm_click", "jigsaw_piece"},
        {"edge_item_used", ""},
        {"clean_item_used", ""},
        {"view_item_used", ""},
        {"background_item_used", "background_id"},
        {"hint_item_used", "hint_usage_count"},
        {"jigsaw_complete", ""},
    };
    std::vector<std::string> reports;
    for (const JsonValue& entry : RecordedEvents::Take("analytics.jsonl")) {
      const auto watched = Watched.find(entry.Find("event")->ToString());
      if (watched == Watched.end()) continue;
      const JsonValue* parameter = watched->second.empty() ? nullptr : entry.Find("parameters")->Find(watched->second);
      reports.push_back(watched->first + (parameter ? " " + parameter->ToString() : ""));
    }
    return reports;
  }
};

TEST_F(ReportsTest, FromATileThroughEachToolToARecommendation) {
  StartGame();
  // Only what follows the start counts.
  RecordedEvents::Take("analytics.jsonl");

  // Switching a tool off again is not a use.
  for (const std::string_view tool : {"EdgeButton", "EdgeButton", "CleanButton", "PictureButton", "PictureButton"}) {
    Use(tool);
  }
  Use("ThemeButton");
  Use("Swatches/2");
  Use("ThemeButton");
  Use("HintButton");
  ASSERT_TRUE(Player().Finish());
  ClaimReward();
  Tap("Recommendation1");
  AwaitNode("Play");

  const std::vector<std::string> expected{
      "edge_item_used",
      "clean_item_used",
      "view_item_used",
      "background_item_used 3",
      "hint_item_used 1",
      "jigsaw_complete",
      "image_cover_show Complete_Page_Recommend",
      "image_cover_show Complete_Page_Recommend",
      "image_cover_show Complete_Page_Recommend",
      "image_cover_click Complete_Page_Recommend",
      "piece_count_page_show",
  };
  EXPECT_EQ(Reports(), expected);
}

TEST_F(ReportsTest, TheChooserReportsItsPageAndTheCountThatWasConfirmed) {
  OpenPicture();
  Tap("Counts/Content/64");
  RunFor(1);
  Tap("Play");
  AwaitGame();

  const std::vector<std::string> reports = Reports();
  ASSERT_GE(reports.size(), 3u);
  const std::vector<std::string> fromTheTap{reports.end() - 3, reports.end()};
  EXPECT_EQ(fromTheTap, (std::vector<std::string>{"image_cover_click C117", "piece_count_page_show",
                                                  "piece_count_confirm_click 64"}));
}

}  // namespace
}  // namespace tesselko
