/*
 * Fills the album with three saved postcards and checks how they are listed, opened, saved, shared
 * and closed. SetUp writes the awards before the main scene loads and goes to the tab that leads
 * to the album. One postcard has a picture address of its own, so a test can stall it while the
 * other two load. The detail view is reused from postcard to postcard, and the later tests look
 * for anything left over from the one before.
 */
#include "content_server/Catalogue.h"
#include "engine/io/Files.h"
#include "play/journey/JourneyScenario.h"
#include "screens/journey/JourneyAwardPanel.h"
#include "services/share/LocalShareSheet.h"

namespace tesselko {
namespace {

class PostcardAlbum : public JourneyScenario {
protected:
  static constexpr auto SlowPicture = server::Catalogue::JourneyAwardIconName;

  void SetUp() override {
    JourneyScenario::SetUp();
    const std::string quick = FileUrl(server::Catalogue::JourneyNormalIconName);
    // The dates are out of order, so the list has to sort them. The name "../../Out" would lead
    // out of the target folder if it were used as a path.
    Journeys().SaveJourneyAward({{
        {.journeyName = "Slow", .awardId = 1, .awardUrl = FileUrl(SlowPicture), .completeTime = "2024/05/02"},
        {.journeyName = "../../Out", .awardId = 2, .awardUrl = quick, .completeTime = "2024/05/10"},
        {.journeyName = "Old", .awardId = 3, .awardUrl = quick, .completeTime = "2023/12/31"},
    }});
    AwaitMainScene();
    TapText("My Puzzles");
  }

  static JourneyAwardPanel& Album() { return *Scenes::Find<JourneyAwardPanel>(); }
  static auto SavedFiles() { return Files::List(Paths::Get().pictures / "Tesselko"); }

  void AwaitDetailPicture() {
    ASSERT_TRUE(RunUntil([] { return Album().detailPostcard->Picture() != nullptr; }, 1000));
  }

  void CloseDetail() {
    Tap("Detail/Safe/Close");
    // Lets the closing run to its end, since the detail stays active for a moment after the tap.
    RunFor(0.3);
  }
};

TEST_F(PostcardAlbum, ListsTheNewestFirstAndSavesUnderASafeName) {
  Tap("Header/Album");
  std::vector<std::string> dates;
  for (const auto* tile : AwaitNode("JourneyAwardPanel/Safe/List").GetAllInChildren<JourneyAwardPrefab>())
    dates.push_back(tile->timeText->GetText());
  EXPECT_EQ(dates, (std::vector<std::string>{"2024/05/10", "2024/05/02", "2023/12/31"}));

  TapText("2024/05/10");
  AwaitDetailPicture();
  Tap("Body/Save");
  AwaitText("Picture saved in album");
  // Only this folder is listed, so a file that the name had led elsewhere would leave the count at
  // 0.
  EXPECT_EQ(SavedFiles().size(), 1u);
}

TEST_F(PostcardAlbum, SharesAPostcardUnderASafeNameAndReportsWhatIsDoneWithIt) {
  // Discards the events recorded so far, so that the exact list at the end starts with the album.
  TakeJourneyEvents();
  Tap("Header/Album");
  TapText("2024/05/10");
  AwaitDetailPicture();
  Tap("Body/Share");
  Tap("Body/Save");
  RunFor(0.5);

  // The cast is to a reference, so it throws if another kind of share sheet is in use.
  const auto& shared = dynamic_cast<LocalShareSheet&>(Locate<ShareSheet>()).Requests();
  ASSERT_EQ(shared.size(), 1u);
  const std::filesystem::path file = shared.front();
  // If the name had been taken as a path, the parent would no longer be the Share folder.
  EXPECT_EQ(file.parent_path(), std::filesystem::absolute(Paths::Get().data / "Share"));
  EXPECT_EQ(file.extension(), ".jpg");
  EXPECT_TRUE(Files::Exists(file));

  const std::string postcard = R"({"travel_id":"2","travel_name":"../../Out","level_num":0})";
  EXPECT_EQ(TakeJourneyEvents(), (std::vector<std::string>{
                                     R"(award_page_show{"page_show_source":"my"})",
                                     "postcard_click_view" + postcard,
                                     "postcard_click_share" + postcard,
                                     "postcard_click_save" + postcard,
                                 }));
}

TEST_F(PostcardAlbum, TheDetailNeverShowsOrSavesAnotherPostcard) {
  Stall(SlowPicture);
  Tap("Header/Album");
  TapText("2024/05/10");
  AwaitDetailPicture();
  const TexturePtr quick = Album().detailPostcard->Picture();
  CloseDetail();

  TapText("2024/05/02");
  // The picture has not arrived, so this tap must neither save a file nor fall back on the
  // postcard shown before.
  Tap("Body/Save");
  RunFor(1);
  Shot("postcard-waiting");
  EXPECT_FALSE(Album().detailPostcard->Picture());
  EXPECT_FALSE(Album().saveBtn->Interactable());
  EXPECT_TRUE(SavedFiles().empty());
  CloseDetail();

  TapText("2024/05/10");
  server.ClearFaults();
  // With the newest first, 2024/05/02 is the second tile, which is child 1. Waiting for its
  // picture makes sure that the late download has arrived while the other postcard is open.
  const auto* slowTile = Album().awardGrid->content->Child(1).GetInChildren<JourneyAwardPrefab>();
  ASSERT_TRUE(RunUntil([&] { return slowTile->Picture() != nullptr; }, 1000));
  RunFor(1);
  EXPECT_EQ(Album().detailPostcard->Picture(), quick);
}

TEST_F(PostcardAlbum, TheDetailStillClosesAfterTheAlbumWasHiddenWhileItClosed) {
  Tap("Header/Album");
  TapText("2024/05/10");
  Tap("Detail/Safe/Close");
  // Shows that the closing is still under way. Otherwise hiding the album would interrupt nothing.
  ASSERT_TRUE(FindActive("Detail"));
  // No finger is quick enough to leave within that tenth of a second.
  Album().GetNode().SetActive(false);
  Album().GetNode().SetActive(true);

  TapText("2024/05/10");
  CloseDetail();
  EXPECT_FALSE(FindActive("Detail"));
}

}  // namespace
}  // namespace tesselko
