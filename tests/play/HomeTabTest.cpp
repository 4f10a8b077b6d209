/*
 * Plays through the home tab: its banner, the card for an unfinished game, the daily reward, the
 * star counter and rows built by hand. The tests act by taps, drags and flings and then read
 * components, saves and the cache file. Several change the server's answers or leave a save and
 * then relaunch, to see what the next start makes of it. Banner and ContinueCard refer to the game
 * that is running, so they are asked for again after a relaunch.
 */
#include "analytics/AnalyticCounters.h"
#include "content/catalogue/CollectionsListManager.h"
#include "content/pictures/TextureService.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "framework/kit/Kit.h"
#include "framework/menu/MenuController.h"
#include "framework/messaging/EventQueueManager.h"
#include "play/HomeScenario.h"
#include "saves/SaveAppService.h"
#include "screens/collections/CollectionDetailPanel.h"
#include "screens/game/chooser/PuzzleChooseDiffcultPanel.h"
#include "screens/home/GemGroupItem.h"
#include "screens/home/LastProgress.h"
#include "screens/home/banner/LibraryPageCategoryItemView.h"
#include "screens/home/banner/LibraryPageView.h"
#include "screens/home/list/HomePageItem.h"
#include "screens/home/tiles/CollectionDetailPictureItemList.h"
#include "screens/home/tiles/TileLayout.h"

namespace tesselko {
namespace {

class HomeTab : public HomeScenario {
protected:
  static constexpr const char* BannerPath = "/api/banner/home";

  static LibraryPageView& Banner() { return *Home().GetNode().GetInChildren<LibraryPageView>(); }
  static LastProgress& ContinueCard() { return *LibraryPanel::Find()->lastProgress; }
  static bool IsContinueCardShown() { return ContinueCard().GetNode().IsActiveSelf(); }
  static std::string Stars() {
    return LibraryPanel::Find()->GetNode().GetInChildren<GemGroupItem>()->txtDiamand->GetText();
  }

  template <class Overlay>
  static bool IsShowing() {
    return dynamic_cast<Overlay*>(MenuController::ActiveMenuController()->CurrentOverlay()) != nullptr;
  }

  void AwaitBanner() {
    AwaitHome();
    Scroll(-0.3f);
  }

  // A direction of 1 flings to the right and shows the previous page, -1 shows the next. Pages
  // wrap at both ends. The extra second lets the turn settle, so CurrentPage can be read straight
  // after.
  void FlickBanner(float direction) {
    const Vec2 middle = ScreenCenterOf(Banner().GetNode());
    Fingers().Fling(middle, middle + Vec2{direction * 150, 0});
    RunFor(1);
  }

  void LeaveAndReturn() {
    Tap("Header/Settings");
    RunFor(1);
    Tap("Back");
    RunFor(1);
  }

  // Gives the picture's id. It is not one that ships with the game.
  std::string LeaveAGameHalfPlayed() {
    AwaitHome();
    Scroll(0.7f);
    Scroll(0.7f);
    // The id is read before the tap, because afterwards the chooser lies over the tiles and InView
    // may find none.
    const std::string id = InView().front()->ItemData()->PictureID();
    Fingers().Tap(InView().front()->GetNode());
    TapText("Play");
    // EXPECT, because the ASSERT macros can only be used in functions that return void. The game
    // is not left here; callers relaunch out of it.
    EXPECT_TRUE(ScriptedPlayer{Host()}.Place(9));
    RunFor(1);
    return id;
  }
};

TEST_F(HomeTab, TheBannerTurnsByItselfAndByFlicksAndOpensItsPages) {
  AwaitBanner();
  EXPECT_EQ(Banner().CurrentPage(), 0);
  EXPECT_TRUE(FindText("June") && FindText("18"));
  EXPECT_TRUE(RunUntil([] { return Banner().CurrentPage() == 1; }, 6));
  RunFor(1);
  Shot("home-banner-collection");
  FlickBanner(1);
  FlickBanner(1);
  // From page 1 the two flicks go to 0 and then round to the last page; Dots has one child for
  // each page.
  EXPECT_EQ(Banner().CurrentPage(), AwaitNode("Dots").ChildCount() - 1);
  EXPECT_EQ(InView<LibraryPageCategoryItemView>().at(0)->mImageSelect->Alpha(), 1);

  Fingers().Tap(Banner().GetNode());
  RunFor(1);
  EXPECT_TRUE(IsShowing<CollectionDetailPanel>());
  Tap("Back");
  RunFor(1);
  Host().Resize({1400, 1920});
  RunFor(1);
  Shot("home-resized");
  FlickBanner(-1);
  EXPECT_EQ(Banner().CurrentPage(), 0);
  Fingers().Tap(Banner().GetNode());
  RunFor(1);
  EXPECT_TRUE(IsShowing<PuzzleChooseDiffcultPanel>());
}

TEST_F(HomeTab, ACollectionBoughtFromTheBannerIsListedWithItsPictures) {
  SaveAppService::SetDiamand(150);
  AwaitBanner();
  ASSERT_TRUE(RunUntil([] { return Banner().CurrentPage() == 1; }, 6));
  RunFor(1);
  Fingers().Tap(Banner().GetNode());
  RunFor(1);
  Tap("Buy");
  RunFor(0.5);

  const auto bought = SaveAppService::GetUnlockCollectionsDataList();
  ASSERT_EQ(bought.size(), 1u);
  const auto& listed = CollectionsListManager::Instance().GetCollectionData().at(0);
  EXPECT_EQ(bought[0].CategoryId, listed.GetCategotyID());
  EXPECT_EQ(bought[0].Count, listed.GetImageCount());
  EXPECT_GT(bought[0].Count, 0);
}

TEST_F(HomeTab, ALateCoverDoesNotLandOnARecycledBannerPage) {
  log.Allow("");
  const auto page = [&](const char* name, const std::string& url) {
    return fmt::format(R"({{"categoryId":1,"name":"{}","picUrl":"{}"}})", name, url);
  };
  AwaitHome();
  // The first page's cover is late; those of the others never come.
  const std::string late = Pictures().back()->PictureURL();
  const std::string missing = FileUrl("missing.jpg");
  Answer(BannerPath, fmt::format(R"({{"data":{{"categoryList":[{},null,{},{},{},{}]}}}})", page("Late", late),
                                 page("B", missing), page("C", missing), page("D", missing), page("E", missing)));
  Relaunch();
  // Only the file name with its slash is matched, so this one cover is held up while the rest of
  // the game is served.
  Stall(late.substr(late.rfind('/')));
  AwaitBanner();
  // Four flicks move well past the first page, so that the view which asked for the late cover has
  // been given another page before it arrives.
  for (int flick = 0; flick < 4; ++flick) FlickBanner(-1);
  server.ClearFaults();
  Host().SetPatience(options.patience);
  // Without this wait the check below could pass merely because the cover had not arrived yet.
  ASSERT_TRUE(RunUntil([&] { return TextureService::Instance()->IsCacheTexture(late); }));
  RunFor(0.5);
  for (const auto* view : Banner().GetNode().GetAllInChildren<LibraryPageCategoryItemView>()) {
    // A cover may be active only on a view that now bears the name Late; one that now shows B, for
    // example, must have it hidden.
    EXPECT_EQ(view->mImageSelect->GetNode().IsActiveSelf(), view->mNameText->GetText() == "Late");
  }
}

TEST_F(HomeTab, ABannerWithoutDataKeepsTheLastOneAndAnEmptyDailyCardIgnoresTaps) {
  AwaitBanner();
  const auto cacheFile = dataFolder.Path() / "banner_cache.json";
  const auto saved = Files::Read(cacheFile);
  // Had there been no file, the later comparison could hold between two failed reads and prove
  // nothing.
  ASSERT_TRUE(saved);

  Answer(BannerPath, R"({"code":500,"data":null})");
  Relaunch();
  AwaitBanner();
  EXPECT_TRUE(FindText("June"));
  RunFor(8);
  log.Expect("failed to get home banner data");
  EXPECT_EQ(Files::Read(cacheFile), saved);

  server.ClearFaults();
  Answer(BannerPath, R"({"code":200,"data":{}})");
  Files::Remove(cacheFile);
  Relaunch();
  AwaitBanner();
  Fingers().Tap(Banner().GetNode());
  RunFor(1);
  EXPECT_TRUE(IsShowing<LibraryPanel>());
}

TEST_F(HomeTab, AfterARelaunchTheContinueCardTheBadgeAndMyPuzzlesAgreeAndTheCardResumes) {
  const std::string id = LeaveAGameHalfPlayed();
  Relaunch();
  AwaitHome();
  const auto played = SaveAppService::GetPlayedGameByID(id).value();
  // Rounded up, so 9 of 64 pieces, 14.06 percent, give 15%. The 100.0 keeps the division from
  // truncating to whole numbers.
  const std::string percent = fmt::format("{}%", std::ceil(100.0 * played.PlacedCount / played.TotalCount));
  // The same two scrolls as in LeaveAGameHalfPlayed, so that the front tile is the one that was
  // played.
  Scroll(0.7f);
  Scroll(0.7f);
  Shot("home-continue");
  ASSERT_TRUE(IsContinueCardShown());
  EXPECT_EQ(ContinueCard().progressText->GetText(), percent);
  EXPECT_TRUE(InView().front()->mProgress->IsActiveAndEnabled());
  EXPECT_EQ(InView().front()->mProgress->GetText(), percent);

  Tap("LastProgress");
  RunFor(1);
  EXPECT_FALSE(IsContinueCardShown());
  TapText("Continue");
  EXPECT_TRUE(
      RunUntil([&] { return ScriptedPlayer::FindPuzzle() && ScriptedPlayer::PlacedCount() == played.PlacedCount; }));

  Relaunch();
  AwaitHome();
  TapText("My Puzzles");
  RunFor(1);
  // Tiles on the home tab can show the same percentage, so the node's path has to prove where the
  // text was found.
  EXPECT_NE(AwaitText(percent).Path().find("MyPuzzlesPanel"), std::string::npos);
}

TEST_F(HomeTab, TheContinueCardLeavesByASwipeOrByItselfAndALateCoverDoesNotBringItBack) {
  LeaveAGameHalfPlayed();
  RelaunchToMainScene();
  // Waits for the card itself, since it goes away unaided and a fixed pause could miss it.
  ASSERT_TRUE(RunUntil(IsContinueCardShown));
  RunFor(1);
  const Vec2 middle = ScreenCenterOf(ContinueCard().GetNode());
  // Mostly sideways, 120 against 20. The panel check below shows that the drag was not also taken
  // for a tap, which would have led away from the home tab.
  Fingers().Drag(middle, middle + Vec2{120, 20});
  RunFor(1);
  EXPECT_FALSE(IsContinueCardShown());
  EXPECT_TRUE(IsShowing<LibraryPanel>());

  RelaunchToMainScene();
  ASSERT_TRUE(RunUntil(IsContinueCardShown));
  RunFor(6);
  EXPECT_FALSE(IsContinueCardShown());

  Stop();
  std::filesystem::remove_all(dataFolder.Path() / Deployment{}.applicationIdentifier);
  Start();
  Stall("/files/");
  AwaitHome();
  RunFor(1);
  Tap("Header/Settings");
  RunFor(1);
  server.ClearFaults();
  Host().SetPatience(options.patience);
  RunFor(2);
  EXPECT_FALSE(IsContinueCardShown());
}

TEST_F(HomeTab, TheNextDayBringsOneDailyRewardEvenIfItWasQueuedTwice) {
  AwaitHome();
  EXPECT_EQ(Stars(), "100");
  EXPECT_FALSE(FindActive("GetRewardPopup"));

  // Two other popups are ahead in the queue, so each return to the tab finds the reward still due.
  Host().MoveWallClock(SecondsPerDay);
  auto& queue = EventQueueManager::Instence();
  for (int visit = 0; visit < 2; ++visit) queue.EnqueueEvent(Home(), [] {});
  for (int visit = 0; visit < 3; ++visit) LeaveAndReturn();
  TapText("Claim");
  RunFor(6);
  EXPECT_FALSE(FindActive("GetRewardPopup"));
  EXPECT_TRUE(queue.IsQueueEmpty());
  // One reward is worth 5: 100 becomes 105, where a second payment would make it 110.
  EXPECT_EQ(Stars(), "105");

  Relaunch();
  AwaitHome();
  EXPECT_FALSE(FindActive("GetRewardPopup"));
}

TEST_F(HomeTab, TheStarCounterOffersAVideoOnlyWhenOneIsReady) {
  AwaitHome();
  Tap("StarCounter");
  AwaitText("Ad not ready");

  withAds = true;
  // withAds is set before the relaunch, so that the new game starts with ads; the ten seconds give
  // one time to load.
  Relaunch();
  AwaitHome();
  RunFor(10);
  Tap("StarCounter");
  AwaitNode("GetADPopup");
}

TEST_F(HomeTab, OnlyTheFirstReturnAfterTheFirstCompletionGoesToTheTop) {
  AwaitHome();
  Preferences::SetInt(AnalyticCounters::CompletedPuzzles, 1);
  for (const bool isFirstReturn : {true, false}) {
    // Scrolled down again in each round; otherwise the second would still be at row 0 from the
    // first.
    Scroll(0.7f);
    LeaveAndReturn();
    EXPECT_EQ(List().RowAt(0) == 0, isFirstReturn);
  }
}

// Nothing in the game builds these two rows, but they must answer taps like those that it does.
TEST_F(HomeTab, RowsPutTogetherByHandAnswerTaps) {
  AwaitHome();
  Node& page = LibraryPanel::Find()->GetNode();

  Node& categoryRow = Kit::Group(page, "CategoryRow", At::Top({600, 140}, 300));
  Kit::Pressable(categoryRow);
  auto& category = categoryRow.Add<HomePageItem>();
  category.mNameText = Kit::Label(categoryRow, "Name", At::Fill(), "");
  category.mImageSelect = Kit::Group(categoryRow, "Select");
  int tapped = 0;
  category.Init(categoryRow, [&tapped](int id) { tapped = id; });
  category.SetItemData(HomePageItemViewData{0, {.CategoryId = 42, .Name = "Forty-two"}});
  category.SetItemSelected(false);
  EXPECT_EQ(category.mNameText->GetText(), "Forty-two");
  EXPECT_FALSE(category.mImageSelect->IsActiveSelf());
  Fingers().Tap(categoryRow);
  // The callback gets the CategoryId, 42, and not the row's index, 0.
  EXPECT_EQ(tapped, 42);

  Node& pictureRow = Kit::Group(page, "PictureRow", At::Top({900, 400}, 500));
  auto& row = pictureRow.Add<CollectionDetailPictureItemList>();
  const PictureItemPtr free = Pictures().at(0);
  // A copy, because the original is shared with the home list and would become locked there too.
  auto locked = std::make_shared<BasePictureItemViewData>(*Pictures().at(1));
  locked->IsCollection = true;
  for (const float left : {0, 500}) {
    Node& tile = Kit::Group(pictureRow, "Tile", At::Left(Vec2{400}, left));
    BuildCollectionDetailPictureTile(tile);
    row.mItemList.emplace_back(tile.Get<CollectionDetailPictureItemComponent>());
  }
  row.Init();
  row.mItemList[0]->SetItemData(free, 0, 0);
  row.mItemList[1]->SetItemData(locked, 0, 0);

  // The locked tile goes first, since it only raises a toast; the free one opens the chooser over
  // the page.
  Fingers().Tap(row.mItemList[1]->GetNode());
  AwaitText("Please unlock this collection first.");
  RunFor(3);
  Fingers().Tap(row.mItemList[0]->GetNode());
  RunFor(1);
  EXPECT_TRUE(IsShowing<PuzzleChooseDiffcultPanel>());
}

}  // namespace
}  // namespace tesselko
