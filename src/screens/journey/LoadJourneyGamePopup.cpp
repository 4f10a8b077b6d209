/*
 * Runs the wait between choosing a journey level and playing it. Open checks the level and starts
 * two routines: one downloads the picture, the other moves the bar, waits for the download and the
 * ads, and then opens the game screen. The popup stays on top until the game reports that it is
 * ready. Open, Close and OnDisable all go through CancelPendingStart, which ends whatever an
 * earlier opening left running.
 */
#include "screens/journey/LoadJourneyGamePopup.h"

#include "ads/AdMediationWrapper.h"
#include "analytics/AppAnalyticHandler.h"
#include "content/net/NetDataManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/localization/GameTypeTexts.h"
#include "framework/menu/PopupMenuController.h"
#include "framework/popups/ToastPopup.h"
#include "progress/journey/JourneyDataManager.h"
#include "screens/game/GameOverlayOpenData.h"
#include "screens/game/GamePanel.h"
#include "screens/game/PieceCounts.h"

namespace tesselko {
namespace {

namespace Canvases = Settings::InternalAppSettings;

// The bar cannot know how long loading takes: it goes most of the way and waits there.
constexpr float BarWaitingValue = 0.9f;
constexpr Seconds BarFillTime = 2;
constexpr Seconds ShortestWait = 1;
// Levels 1 and 2 start without an interstitial; from level 3 on one is asked for.
constexpr int LastAdFreeLevel = 2;

void ReportLevelEnter(const JourneyItemData& item) {
  const auto& journey = JourneyDataManager::Instance().journeyData;
  if (!journey) return;
  const JourneyLevel& level = item.LevelData;
  AppAnalyticHandler::LogEventTravelLevelEnter(item.Id ? std::to_string(*item.Id) : "", level.level, level.type,
                                               std::to_string(level.totalPieces), std::to_string(level.missingPieces),
                                               std::to_string(journey->journeyId), journey->journeyName);
}

}  // namespace

void LoadJourneyGamePopup::Open(AnyOpenData openData) {
  // Comes before the new data is taken, so that a routine of the previous opening cannot go on
  // with it.
  CancelPendingStart();
  mEnableCloseButton = true;
  PopupMenu::Open(openData);

  currentOpenData = openData.As<LoadJourneyMenuOverlayOpenData>();
  if (!HasPlayableLevel()) return CloseSelf(true, true);

  const JourneyLevel& level = Level().LevelData;
  levelText->SetText(Localize("Level {0}", level.level));
  gameTypeText->SetText(GameState::GetJourneyGameText(GameState::ParseGameMode(level.type)));
  picture->Clear();
  StartGame();
  // The start routine awaits this handle only after its own first waits, by which time it has been
  // set here.
  download = StartRoutine(GetBigTexture());
}

void LoadJourneyGamePopup::Close(bool animate) {
  CancelPendingStart();
  PopupMenu::Close(animate);
}

// Logs why not.
bool LoadJourneyGamePopup::HasPlayableLevel() const {
  // Level() follows all three pointers without looking, so this check has to come before any use
  // of it.
  if (!currentOpenData || !currentOpenData->itemData || !currentOpenData->itemData->mJourneyItemData) {
    Log::Error("LoadJourneyGamePopup Open openData is missing");
    return false;
  }
  const JourneyLevel& level = Level().LevelData;
  // OpenGameScreen dereferences the same lookup and relies on unknown piece counts having been
  // turned away here.
  if (DifficultyIndexOf(level.totalPieces)) return true;
  Log::Error("Journey level {} has an unknown piece count: {}", level.level, level.totalPieces);
  return false;
}

Routine LoadJourneyGamePopup::GetBigTexture() {
  // The result is left in cacheTexture, where the start routine finds it. Null means failure: the
  // toast is shown here, and that routine closes the popup.
  cacheTexture = (co_await NetDataManager::Instance().DownLoadPictureTexture(currentOpenData->PictureURL(), 0)).result;
  picture->SetPicture(cacheTexture);
  if (!cacheTexture) ShowToast(Localize("No network, please check!"));
}

void LoadJourneyGamePopup::StartGame() {
  if (!starting.IsRunning() && IsOpened()) starting = StartRoutine(PrepareAndStartGame());
}

Routine LoadJourneyGamePopup::PrepareAndStartGame() {
  sliderProgress->SetValue(0);
  TweenValue(*sliderProgress, 0, BarWaitingValue, BarFillTime, [bar = sliderProgress](float value) {
    bar->SetValue(value);
  }).SetUnscaledTime();
  co_await NextFrame();

  const Handle<AdMediationWrapper> ads = AdMediationWrapper::Instance();
  if (ads) {
    // Notes that the banner is this popup's to hide if the start is called off.
    ownsLoadingBanner = true;
    ads->ShowBannerAd();
  }
  // The download runs on during this wait. One that takes 0.4 seconds still gives a full second of
  // popup, while one of 3 seconds adds only 2 more.
  co_await WaitRealtime(ShortestWait);
  co_await download;
  if (!cacheTexture) co_return CloseSelf(true, true);

  const bool showEntryInterstitial = JourneyDataManager::Instance().GetJourneyCurrentLevel() > LastAdFreeLevel;
  if (ads) co_await ads->WaitForGameplayAds(showEntryInterstitial, true);
  OpenGameScreen();
}

void LoadJourneyGamePopup::OpenGameScreen() {
  const JourneyLevel& level = Level().LevelData;
  const auto game = std::make_shared<GameOverlayOpenData>();
  game->mPictureItemData = currentOpenData->itemData;
  game->texture = std::move(cacheTexture);
  game->difficultIndex = *DifficultyIndexOf(level.totalPieces);
  game->totalCount = level.totalPieces;
  game->gameType = static_cast<int>(GameState::ParseGameMode(level.type));
  game->missingPieces = level.missingPieces;
  game->needDelayStart = true;
  // The answer may come after the popup has gone or been opened again. An answer for version 5 is
  // dropped once a cancel has raised loadVersion to 6.
  game->OnStartGameComplete = [self = Handle{*this}, version = loadVersion] {
    if (self && self->loadVersion == version && self->IsOpened()) self->OnStartGameComplete();
  };
  ReportLevelEnter(Level());

  // The game screen keeps it.
  ownsLoadingBanner = false;
  BlockInput();
  GetNode().GetInParents<PopupMenuController>()->closeButton->GetNode().SetActive(false);

  // Coming from the tab, the canvas has to change as well. Otherwise the game opens as an overlay
  // on the gameplay controller directly.
  if (currentOpenData->openGameType == LoadJourneyMenuOverlayOpenData::FromJourneyTab) {
    MenuController::SwitchFromToCanvas<GamePanel>(Canvases::SubViewControllerName(),
                                                  Canvases::GameplayMenuControllerName(), game);
  } else {
    MenuController::GetMenuController(Canvases::GameplayMenuControllerName())->OpenOverlay<GamePanel>(game);
  }
}

void LoadJourneyGamePopup::OnStartGameComplete() {
  // If the game is ready within the bar's 2 seconds, the tween would still be running and would
  // pull the value back from 1.
  KillTweens(*sliderProgress);
  sliderProgress->SetValue(1);
  CloseSelf(true, true);
}

void LoadJourneyGamePopup::CancelPendingStart() {
  AdMediationWrapper* ads = AdMediationWrapper::Instance();
  // Hides the banner once at most, and not after the game screen has taken it over, since the flag
  // is cleared by then.
  if (std::exchange(ownsLoadingBanner, false) && ads) ads->HideBanner();
  ++loadVersion;
  StopAllRoutines();
  cacheTexture = nullptr;
  KillTweens(*sliderProgress);
}

}  // namespace tesselko
