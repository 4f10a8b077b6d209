#include "Session.h"

#include <ctime>

#include "app/Launch.h"
#include "content_server/ContentServer.h"
#include "engine/gfx/Graphics.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Scenes.h"
#include "framework/menu/MenuController.h"
#include "player/Veteran.h"
#include "screens/home/LibraryPanel.h"
#include "screens/home/tiles/BasePictureItemViewComponent.h"
#include "screens/startup/SplashPanel.h"
#include "services/Deployment.h"

namespace tesselko::bench {
namespace {

constexpr Seconds Patience = 20;
constexpr Seconds PictureInterval = 0.25f;
constexpr Seconds SlideTime = 1;
constexpr Seconds RewardTime = 4;

// The server in the other process goes by the real date.
HeadlessOptions OptionsFor(const TempFolder& dataFolder) {
  HeadlessOptions options{.unixSeconds = std::time(nullptr)};
  options.dataDir = dataFolder.Path();
  return options;
}

const Node& FirstTile() {
  auto tiles = LibraryPanel::Find()->GetNode().GetAllInChildren<BasePictureItemViewComponent>();
  std::erase_if(tiles, [](const auto* tile) { return !tile->IsActiveAndEnabled() || !tile->ItemData(); });
  if (tiles.empty()) throw std::runtime_error{"The home list is empty"};
  return std::ranges::min(
             tiles, {},
             [](const auto* tile) { return std::pair{-tile->GetNode().Position().y, tile->GetNode().Position().x}; })
      ->GetNode();
}

}  // namespace

Session::Session(const std::string& contentUrl) : host(OptionsFor(dataFolder)) {
  Deployment::Current().standIns.ads = false;
  Veteran::SkipTutorials();
  Veteran::SkipJourneyPopup(server::ContentServer::DefaultJourneyId);
  Launch({.contentUrl = contentUrl});
  host.RunFrame();
  Show();
  RunUntil([] { return Scenes::CurrentName() == SplashPanel::MainSceneName; }, "the main scene");
  Watch(2 * SlideTime);
}

GamePanel& Session::GameScreen() {
  return *MenuController::GetMenuController("GameplayCanvas")->GetOverlay<GamePanel>();
}

void Session::Show() {
  host.Draw();
  Graphics::Finish();
}

void Session::Watch(Seconds time) {
  for (; time > 0; time -= PictureInterval) {
    host.RunFor(PictureInterval);
    Show();
  }
}

void Session::RunUntil(const std::function<bool()>& condition, std::string_view what) {
  for (double waited = 0; !condition(); waited += HeadlessHost::FrameTime) {
    if (waited > Patience) throw std::runtime_error{fmt::format("Waited in vain for {}", what)};
    host.RunFrame();
  }
}

void Session::Tap(std::string_view pathEnd) {
  RunUntil([&] { return FindActive(pathEnd) != nullptr; }, pathEnd);
  Watch(SlideTime);
  hand.Tap(*FindActive(pathEnd));
}

void Session::ChooseGame(int pieceCount) {
  Preferences::SetInt("last_selected_puzzle_piece_count", pieceCount);
  hand.Tap(FirstTile());
  Tap("Play");
  if (!FindActive("RestartGamePopup")) return;
  Watch(SlideTime);
  hand.Tap(*FindText("Restart"));
}

void Session::AwaitGame() {
  RunUntil([] { return ScriptedPlayer::FindPuzzle() && !FindActive("PuzzleChooseDiffcultPanel"); }, "a game");
  Watch(SlideTime);
}

void Session::Place(int pieceCount) {
  if (!Player().Place(pieceCount)) throw std::runtime_error{"The player could not place a piece"};
}

void Session::LeaveFinishedGame() {
  // Neither the lucky double nor the request for a rating follows the reward.
  Preferences::SetInt("jigsaw_complete_num", 10);
  Preferences::SetInt("FavorablePopupShowCount", 3);
  Watch(RewardTime);
  Tap("Claim");
  Watch(RewardTime);
  hand.Tap(GameScreen().tools.backButton->GetNode());
  Watch(SlideTime);
}

}  // namespace tesselko::bench
