/*
 * Checks on three screen shapes that tiles fill the expected number of columns, and that the lists
 * show their loading, failed and empty states. The constructor puts the screen case into the
 * options, and the tests then walk from tab to tab, pausing at each stop for the layout to settle
 * and a picture to be taken.
 */
#include "play/tabs/TabScenario.h"

namespace tesselko {
namespace {

struct ScreenCase {
  const char* name;
  Vec2Int size;
  std::optional<float> dpi;
  Insets unsafeInsets;
  int columns;
};

// googletest finds this by name and argument type, and PrintToStringParamName builds the test
// names from it. A case's name must therefore be unique and made of letters, digits or
// underscores.
void PrintTo(const ScreenCase& screen, std::ostream* out) {
  *out << screen.name;
}

// Walks through the tabs on each kind of screen. With TESSELKO_SHOTS set, it leaves a picture of every stop.
class TabLayoutTest : public TabScenario, public testing::WithParamInterface<ScreenCase> {
protected:
  TabLayoutTest() {
    options.size = GetParam().size;
    options.dpi = GetParam().dpi;
    options.unsafeInsets = GetParam().unsafeInsets;
  }

  void Look(std::string_view stop) {
    RunFor(1);
    Shot(fmt::format("{}-{}", GetParam().name, stop));
  }

  void ExpectFullFirstRow() {
    const auto tiles = InView();
    ASSERT_FALSE(tiles.empty());
    const float top = tiles[0]->GetNode().Position().y;
    // Tiles in one row have exactly the same height on the screen, so those level with the first
    // tile give the number of columns, such as 3 on the tablet.
    EXPECT_EQ(std::ranges::count(tiles, top, [](auto* tile) { return tile->GetNode().Position().y; }),
              GetParam().columns);
  }
};

TEST_P(TabLayoutTest, ListsFillTheScreensColumns) {
  OpenTab("Daily");
  Look("daily");
  ExpectFullFirstRow();

  OpenTab("Collections");
  Look("collections");
  TapText("Golden Hour");
  RunFor(1);
  Look("detail");
  ExpectFullFirstRow();
  for (const auto* tile : InView()) {
    const BasePictureItemViewData& picture = *tile->ItemData();
    // Marks the pictures in view as played, which gives My Puzzles enough tiles for a full first
    // row.
    SaveAppService::AddPlayedGame("theme", picture.CategoryID(), "", picture.PictureID(), "s36", picture.PictureURL(),
                                  9, 36);
  }
  Tap("Header/Back");

  OpenTab("MyPuzzles");
  Look("my");
  ExpectFullFirstRow();
  Tap("Lists/Finished");
  Look("my-empty");
  Tap("MyPuzzlesPanel/Header/Settings");
  Look("settings");
}

TEST_P(TabLayoutTest, ListsSayWhenTheyAreLoadingFailedOrEmpty) {
  log.Allow("列表失败");
  log.Allow("HTTP 500");
  const auto walkThroughStates = [&](const std::string& name, const std::string& path,
                                     const std::function<void()>& open) {
    // The held answer is already a failure: the list shows Loading while it is stalled, and Failed
    // once the faults are cleared.
    server.AddFault({.pathPart = path, .delay = Fault::Stall, .reply = server::Reply{500, ""}});
    Host().SetPatience(StallPatience);
    open();
    Look(name + "-loading");
    EXPECT_TRUE(FindActive("States/Loading")) << name;

    server.ClearFaults();
    Host().SetPatience(options.patience);
    AwaitNode("States/Failed");
    Look(name + "-failed");

    // Applies to the retry alone. The body has both list names, so that it can serve all three
    // walks.
    server.AddFault({.pathPart = path, .reply = server::Reply{200, R"({"data": [], "rows": []})"}, .times = 1});
    TapText("Try again");
    Look(name + "-empty");
    EXPECT_TRUE(FindActive("States/Empty")) << name;
  };

  walkThroughStates("daily", "/daily/list", [&] { OpenTab("Daily"); });
  walkThroughStates("collections", "/my_favourite", [&] { OpenTab("Collections"); });
  // The walk before this one ended with an empty collections list. A new run fetches it again, so
  // that Golden Hour is there to tap.
  RelaunchToMainScene();
  OpenTab("Collections");
  walkThroughStates("detail", "/item/list", [&] { TapText("Golden Hour"); });
}

INSTANTIATE_TEST_SUITE_P(Screens, TabLayoutTest,
                         testing::Values(ScreenCase{"phone", {1080, 1920}, {}, {}, 2},
                                         ScreenCase{"tall", {1080, 2400}, {}, {.bottom = 48, .top = 96}, 2},
                                         ScreenCase{"tablet", {1600, 2560}, 260, {}, 3}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tesselko
