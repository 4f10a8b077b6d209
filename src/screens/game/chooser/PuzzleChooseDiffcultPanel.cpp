/*
 * Lets the player pick a piece count for a picture and takes them into the game. Open shows a
 * preview while the full picture loads and sets the strip to the saved or last used count; a
 * change of count schedules its masks. Play goes through OnClickStartGame, perhaps a restart
 * popup, StartGame and PrepareAndStartGame, which waits for the picture before OpenGameScreen
 * hands it over. The work runs in routines and in callbacks tied to loadVersion, and
 * CancelPendingStart, called on opening, closing, disabling and going back, ends whatever is still
 * under way.
 */
#include "screens/game/chooser/PuzzleChooseDiffcultPanel.h"

#include "ads/AdMediationWrapper.h"
#include "analytics/AnalyticsAttribution.h"
#include "analytics/AppAnalyticEventName.h"
#include "analytics/AppAnalyticHandler.h"
#include "analytics/AttributionEventToken.h"
#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/net/NetDataManager.h"
#include "content/pictures/TextureService.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "framework/localization/Localize.h"
#include "framework/menu/MenuController.h"
#include "framework/popups/RestartGamePopup.h"
#include "framework/popups/ToastPopup.h"
#include "framework/repositories/DataHandler.h"
#include "framework/tween/TweenBase.h"
#include "framework/util/SaveShareUtils.h"
#include "progress/tutorials/NewbeeManager.h"
#include "puzzle/board/PieceMasks.h"
#include "saves/SaveAppService.h"
#include "saves/SaveGameService.h"
#include "saves/Settings.h"
#include "screens/game/GamePanel.h"
#include "screens/game/PicturePreview.h"
#include "screens/game/PieceCounts.h"
#include "screens/game/chooser/PieceCountStrip.h"

namespace tesselko {
namespace {

namespace Canvases = Settings::InternalAppSettings;

constexpr std::string_view LastSelectedPieceCountKey = "last_selected_puzzle_piece_count";
constexpr std::string_view LastPlayedDifficultyIndexKey = "jigsaw_last_played_difficulty_index";

// Lets the restart popup close first.
constexpr Seconds RestartDelay = 0.5f;
// The bar cannot know how long loading takes: it goes most of the way and waits there.
constexpr float BarWaitingValue = 0.9f;
constexpr Seconds BarFillTime = 2;
// Long enough to pass over the counts that the player only scrolls through.
constexpr Seconds MaskPreparationDelay = 0.3f;

// The remembered count wins over the remembered index, since it keeps its meaning if PieceCounts
// changes. A count that is not in the list, such as 50, falls back to the index, and an index out
// of range to 0, which is 36 pieces.
int LastChosenIndex() {
  const int index = Preferences::GetInt(LastPlayedDifficultyIndexKey);
  return DifficultyIndexOf(Preferences::GetInt(LastSelectedPieceCountKey))
      .value_or(IsDifficultyIndex(index) ? index : 0);
}

void RememberChoice(int difficultIndex) {
  Preferences::SetInt(LastSelectedPieceCountKey, PieceCounts[difficultIndex]);
  Preferences::SetInt(LastPlayedDifficultyIndexKey, difficultIndex);
  Preferences::Flush();
}

void MoveTutorialToPlayButton(Node& button) {
  NewbeeManager* tutorial = NewbeeManager::Instance();
  if (!tutorial) return;
  tutorial->FinishNewbeeStep(NewbeeStep::Newbee_FirstOpenPictrue);
  tutorial->StopNewbeeStep(NewbeeStep::Newbee_FirstOpenPictrue);
  if (tutorial->CheckNeedNewbeeStep(NewbeeStep::Newbee_FirstChoose)) {
    tutorial->StartNewbeeStep({.step = NewbeeStep::Newbee_FirstChoose, .stepTrans = button});
  }
}

// Null unless one is open.
RestartGamePopup* OpenRestartPopup() {
  auto* popups = MenuController::GetMenuController(Canvases::PopupMenuControllerName());
  if (!popups) return nullptr;
  for (RestartGamePopup* popup : popups->GetOverlays<RestartGamePopup>()) {
    if (popup->IsOpened()) return popup;
  }
  return nullptr;
}

}  // namespace

// Wraps a callback so that it runs only while the panel exists and no CancelPendingStart has come
// since. Made at version 3, it does nothing once the version is 4, so an answer meant for an
// earlier picture cannot reach the present one.
template <class Step>
auto PuzzleChooseDiffcultPanel::UnlessCancelled(Step step) {
  return [self = Handle{*this}, version = loadVersion, step](auto... arguments) {
    if (self && self->loadVersion == version) step(arguments...);
  };
}

void PuzzleChooseDiffcultPanel::Awake() {
  MenuOverlay::Awake();
  btnPlay->onClick.Connect(*this, &PuzzleChooseDiffcultPanel::OnClickStartGame);
  savePicBtn->onClick.Connect(*this, &PuzzleChooseDiffcultPanel::OnPicSaveClick);
  sharePicBtn->onClick.Connect(*this, &PuzzleChooseDiffcultPanel::OnPicShareClick);
  strip->onIndexChanged.Connect(*this, [this](int index) {
    txtRewardCount->SetText(std::to_string(Settings::PuzzleSettings::DiamandRewardList[index]));
    // Stopping the routine restarts its delay: a quick scroll from 36 past 64 and 100 to 144
    // prepares masks for 144 alone.
    maskPreparation.Stop();
    maskPreparation = StartRoutine(PrepareMasks(index));
  });
}

void PuzzleChooseDiffcultPanel::OnDisable() {
  CancelPendingStart();
}

void PuzzleChooseDiffcultPanel::Open(AnyOpenData openData) {
  // Must come before the requests below: it raises loadVersion and stops the routines, so later it
  // would kill this opening's own work.
  CancelPendingStart();
  MenuOverlay::Open(openData);
  // It only ever fades out: on opening there is nothing behind it.
  tween->StopTween(false);
  tween->AtProgress(1, PlaybackDirection::FORWARD);

  currentOpenData = openData.As<ChooseDiffcultMenuOverlayOpenData>();
  if (!currentOpenData) {
    Log::Error("PuzzleChooseDiffcultPanel Open openData is null");
    return BackToMainCanvas();
  }

  MoveTutorialToPlayButton(btnPlay->GetNode());

  cacheTexture = nullptr;
  imgPuzzlePicture->Clear();
  savePicBtn->GetNode().SetActive(false);
  sharePicBtn->GetNode().SetActive(false);
  RequestPreview(currentOpenData->PictureID(), currentOpenData->PictureURL(), *this,
                 UnlessCancelled([this](TexturePtr preview) {
                   // The preview and the full picture can arrive in either order, and a late
                   // preview must not replace the sharper one.
                   if (!cacheTexture) imgPuzzlePicture->SetPicture(std::move(preview));
                 }));
  GetBigTexture();

  ShowLoading(false);
  objGemContent->SetActive(true);
  ChooseDefaultIndex();

  const auto& banner = currentOpenData->mHomeBannerItemData;
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::piece_count_page_show,
                                             (banner ? banner : currentOpenData->itemData).get());
  AnalyticsAttribution::TrackEvent(AttributionEventToken::piece_count_page_show);
}

void PuzzleChooseDiffcultPanel::Close(bool animate) {
  CancelPendingStart();
  // The game, if one was started, has its masks by now.
  PieceMasks::ReleasePrepared();
  MenuOverlay::Close(animate);
}

// A 64-piece save with 30 placed gives index 1, so the strip stops at 64 and the button says
// Continue. With all 64 placed the strip still stops there, but the button says Play and the save
// and share group appears. Without a loadable save, or with a count outside PieceCounts, the last
// choice is used.
void PuzzleChooseDiffcultPanel::ChooseDefaultIndex() {
  const auto played = SaveAppService::GetPlayedGameByID(currentOpenData->PictureID());
  const bool hasSave = played && SaveGameService::LoadSavedGameData(played->PuzzleId);
  const std::optional<int> savedIndex = hasSave ? DifficultyIndexOf(played->TotalCount) : std::nullopt;
  const bool isFinished = savedIndex && played->PlacedCount == played->TotalCount;

  txtButtonContent->SetText(savedIndex && !isFinished ? Localize("Continue") : Localize("Play"));
  saveShareGroup->SetActive(isFinished);
  strip->Select(savedIndex.value_or(LastChosenIndex()));
}

void PuzzleChooseDiffcultPanel::BackToMainCanvas() {
  // Comes first so that the popup's restart callback is already dead when the popup closes.
  CancelPendingStart();
  if (RestartGamePopup* popup = OpenRestartPopup()) popup->CloseSelf(false, true);
  if (auto* tutorial = NewbeeManager::Instance()) tutorial->StopNewbeeStep(NewbeeStep::Newbee_FirstChoose);

  // Only a collection picture that was opened from the sub view goes back there; the others land
  // in the main menu. The open data is tested because Open also comes here when it got none.
  const bool isCollection = currentOpenData && currentOpenData->itemData && currentOpenData->itemData->IsCollection;
  const bool cameFromSubView =
      GetMenuController()->EnteredFrom() == MenuController::GetMenuController(Canvases::SubViewControllerName());
  MenuController::SwitchBackToCanvas(Canvases::GameplayMenuControllerName(), isCollection && cameFromSubView
                                                                                 ? Canvases::SubViewControllerName()
                                                                                 : Canvases::MainMenuControllerName());
}

// The game's set-up then finds its masks' textures made.
Routine PuzzleChooseDiffcultPanel::PrepareMasks(int difficultIndex) {
  co_await WaitRealtime(MaskPreparationDelay);
  const DataHandler* content = DataHandler::Instance();
  if (!content) co_return;
  // The settings objects must stand in the same order as PieceCounts, because the strip's index
  // picks from both.
  const PuzzleSettings& cut = content->PuzzleSettingsObjects().at(difficultIndex)->puzzleSettings;
  const Vec2Int boardCells{cut.columns, cut.rows};
  // The room that the game makes for them as it begins.
  if (auto* textures = TextureService::Instance()) textures->TrimCache();
  PieceMasks::Prepare(boardCells, MaskQuality::ForThisDevice(boardCells));
}

// ---- The picture

void PuzzleChooseDiffcultPanel::GetBigTexture() {
  // The routine is kept so that PrepareAndStartGame can wait for this download, or see that it has
  // ended and begin another.
  bigTextureDownload = StartRoutine(DownloadBigTexture());
}

Routine PuzzleChooseDiffcultPanel::DownloadBigTexture() {
  const std::string pictureId = currentOpenData->PictureID();
  if (CategoryPictureLocalData::Instance().HasPreSetPic(pictureId)) {
    ShowBigTexture(co_await TextureService::LoadTextureByPicId(pictureId + "_big"));
  } else {
    ShowBigTexture(
        (co_await NetDataManager::Instance().DownLoadPictureTexture(currentOpenData->PictureURL(), 0)).result);
  }
}

void PuzzleChooseDiffcultPanel::ShowBigTexture(TexturePtr texture) {
  // A failed load leaves the save and share buttons hidden and cacheTexture null, which makes the
  // next start try again.
  if (!texture) return ShowToast(Localize("No network, please check!"));
  cacheTexture = texture;
  // Only the first picture fades in; a sharper one just takes its place.
  imgPuzzlePicture->SetPicture(std::move(texture), !imgPuzzlePicture->GetTexture());
  savePicBtn->GetNode().SetActive(true);
  sharePicBtn->GetNode().SetActive(true);
}

void PuzzleChooseDiffcultPanel::OnPicSaveClick() const {
  SaveShareUtils::PicSave(imgPuzzlePicture->GetTexture(), currentOpenData->PictureID());
}

void PuzzleChooseDiffcultPanel::OnPicShareClick() const {
  SaveShareUtils::PicShare(imgPuzzlePicture->GetTexture(), currentOpenData->PictureID());
}

// ---- Starting the game

void PuzzleChooseDiffcultPanel::OnClickStartGame() {
  if (isStarting || !IsShowing()) return;
  if (!currentOpenData || !currentOpenData->itemData) {
    BackToMainCanvas();
    return ShowToast(Localize("An error occurred, Please try again"));
  }

  const auto played = SaveAppService::GetPlayedGameByID(currentOpenData->PictureID());
  // A finished game or another count means starting over: with a save of 100 pieces, playing 144
  // asks first, while an unfinished 100 goes on at once without the popup.
  const bool losesSave =
      played && (played->PlacedCount == played->TotalCount || played->TotalCount != PieceCounts[strip->Index()]);
  if (!losesSave) return StartGame(false);
  if (OpenRestartPopup()) return;

  MenuController::ShowPopup<RestartGamePopup>(
      ResartGameOverlayOpenData{.OnClickRestartGame = UnlessCancelled([this] { StartGame(true); })});
}

void PuzzleChooseDiffcultPanel::StartGame(bool restart) {
  // Checked again because the popup's callback comes here directly, after a time in which the
  // panel may have been hidden.
  if (isStarting || !IsShowing()) return;
  isStarting = true;
  // Made now, they would come too late for the set-up and on top of the masks it makes.
  maskPreparation.Stop();
  StartRoutine(PrepareAndStartGame(restart, strip->Index()));
}

Routine PuzzleChooseDiffcultPanel::PrepareAndStartGame(bool restart, int difficultIndex) {
  if (restart) co_await WaitRealtime(RestartDelay);

  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::piece_count_confirm_click,
                                             currentOpenData->itemData.get(), PieceCounts[difficultIndex]);
  AnalyticsAttribution::TrackEvent(AttributionEventToken::piece_count_confirm_click);
  if (auto* tutorial = NewbeeManager::Instance()) {
    tutorial->StopNewbeeStep(NewbeeStep::Newbee_FirstChoose);
    tutorial->FinishNewbeeStep(NewbeeStep::Newbee_FirstChoose);
  }
  ShowLoading(true);
  co_await NextFrame();

  const Handle<AdMediationWrapper> ads = AdMediationWrapper::Instance();
  if (ads) {
    ownsLoadingBanner = true;
    ads->ShowBannerAd();
  }

  // An earlier download may have failed; then this starts a new one, and the wait below covers
  // either.
  if (!cacheTexture && !bigTextureDownload.IsRunning()) GetBigTexture();
  co_await bigTextureDownload;

  if (cacheTexture) {
    if (ads) co_await ads->WaitForGameplayAds(true, false);

    const auto played = SaveAppService::GetPlayedGameByID(currentOpenData->PictureID());
    // The old save goes only after the picture has arrived, so a failed download leaves it in
    // place.
    if (restart && played) SaveGameService::DeleteSavedGameData(played->PuzzleId, played->SettingsId);
    RememberChoice(difficultIndex);
    // On success isStarting stays true and the bar stays on show until OnStartGameComplete closes
    // the panel.
    if (OpenGameScreen(difficultIndex)) co_return;
  }
  // Reached without a picture or a game screen: the strip and the play button come back.
  // CancelPendingStart must be last, as it stops this routine too.
  ShowLoading(false);
  CancelPendingStart();
}

bool PuzzleChooseDiffcultPanel::OpenGameScreen(int difficultIndex) {
  GamePanel* gameScreen = GetMenuController()->GetOverlay<GamePanel>();
  if (!gameScreen) return false;

  const auto game = std::make_shared<GameOverlayOpenData>();
  game->mPictureItemData = currentOpenData->itemData;
  game->texture = cacheTexture;
  game->difficultIndex = difficultIndex;
  game->totalCount = PieceCounts[difficultIndex];
  game->isDailyPuzzle = currentOpenData->isDailyPuzzle;
  game->OnStartGameComplete = UnlessCancelled([this] { OnStartGameComplete(); });

  // Keeps the panel and its loading bar in front of the game screen while that sets itself up.
  GetNode().SetAsLastSibling();
  BlockInput();
  // The game screen keeps it.
  ownsLoadingBanner = false;
  GetMenuController()->OpenOverlay(gameScreen, game, true);
  return true;
}

void PuzzleChooseDiffcultPanel::OnStartGameComplete() {
  // The fill must stop first, or its next step would pull the full bar back to 0.9 or less.
  KillTweens(*sliderProgress);
  sliderProgress->SetValue(1);
  objGemContent->SetActive(false);
  CloseSelf(false, true);
}

// Hiding the bar does not end its fill here; the callers that pass false also call
// CancelPendingStart, which does.
void PuzzleChooseDiffcultPanel::ShowLoading(bool isLoading) {
  strip->GetNode().SetActive(!isLoading);
  btnPlay->GetNode().SetActive(!isLoading);
  sliderProgress->GetNode().SetActive(isLoading);
  sliderProgress->SetValue(0);
  if (!isLoading) return;
  TweenValue(*sliderProgress, 0, BarWaitingValue, BarFillTime, [bar = sliderProgress](float value) {
    bar->SetValue(value);
  }).SetUnscaledTime();
}

void PuzzleChooseDiffcultPanel::CancelPendingStart() {
  AdMediationWrapper* ads = AdMediationWrapper::Instance();
  // The exchange makes the hiding happen once, and not at all after OpenGameScreen has given the
  // banner to the game.
  if (std::exchange(ownsLoadingBanner, false) && ads) ads->HideBanner();
  ++loadVersion;
  isStarting = false;
  KillTweens(*sliderProgress);
  // This also ends the picture download and the mask preparation, not just the start.
  StopAllRoutines();
}

}  // namespace tesselko
