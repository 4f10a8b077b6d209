/*
 * Decides which journey the tab shows and when to load it. The cache is read once and the server
 * is asked on opening; both lead to FollowLatestJourney, which rebuilds when the manager's journey
 * has no map built or loading. A rebuild clears the map, notes the journey's id and lets InitMap
 * wait for the textures before the steps are created. Since hiding the tab can interrupt this,
 * OnEnable follows the latest journey again.
 */
#include "screens/journey/JourneyPanel.h"

#include "analytics/AppAnalyticHandler.h"
#include "content/pictures/TextureService.h"
#include "framework/menu/MenuController.h"
#include "progress/journey/JourneyDataManager.h"
#include "progress/journey/JourneyTextureLoader.h"
#include "screens/journey/JourneyAwardPanel.h"
#include "screens/journey/JourneyLock.h"
#include "screens/journey/LoadJourneyGamePopup.h"

namespace tesselko {
namespace {

namespace Canvases = Settings::InternalAppSettings;

constexpr int FetchRetryCount = 3;

// A reference to the manager's own optional: assigning to it replaces the journey there too.
std::optional<JourneyData>& LatestJourney() {
  return JourneyDataManager::Instance().journeyData;
}

void ReportPageShow() {
  const auto& journey = LatestJourney();
  if (journey)
    AppAnalyticHandler::LogEventTravelPageShow("tab", std::to_string(journey->journeyId), journey->journeyName);
}

// So that the reward popup has the postcard when the level ends.
void Prefetch(const JourneyAwardData& award) {
  TextureService* textures = TextureService::Instance();
  for (const std::string& url : {award.awardFrameUrl, award.awardUrl}) {
    if (textures && !url.empty()) textures->RequestTexture(url, 0, false);
  }
}

}  // namespace

void JourneyPanel::Awake() {
  TabOverlay::Awake();
  if (!ClaimInstance()) return;
  playBtn->onClick.Connect(*this, &JourneyPanel::OnPlayButtonClicked);
  awardPanelBtn->onClick.Connect(*this, &JourneyPanel::OnAwardPanelBtnClick);
  loadTips->onRetry.Connect(*this, &JourneyPanel::RequestNewJourneyData);
}

void JourneyPanel::OnEnable() {
  // Hiding the tab stops a map that is loading, and a new journey may have come meanwhile.
  if (isLoadedLocalData) FollowLatestJourney();
  RefreshPanelInfo();
  bgImage->GetNode().SetActive(true);
}

void JourneyPanel::OnDisable() {
  scrollTween.Kill();
  bgImage->GetNode().SetActive(false);
}

void JourneyPanel::Open(AnyOpenData openData) {
  TabOverlay::Open(std::move(openData));

  const int puzzlesToGo = JourneyLock::PuzzlesToGo();
  emptyTips->SetActive(puzzlesToGo > 0);
  // While locked, nothing is reported, read from the cache or requested.
  if (puzzlesToGo > 0) return emptyDiscText->SetFormatParameters({std::to_string(puzzlesToGo)});

  ReportPageShow();
  if (!std::exchange(isLoadedLocalData, true)) LoadCachedDataAndDisplay();
  // Each opening asks again until a fetch has succeeded and a map is built.
  if (!isRequested || !initMaped) RequestNewJourneyData();
}

int JourneyPanel::GetCurrentPlayerLevel() {
  return JourneyDataManager::Instance().GetJourneyCurrentLevel();
}

PictureItemPtr JourneyPanel::GetNextLevelData() const {
  // After a journey has been replaced, its current level must not be looked up among the old map's
  // items.
  if (!journeyInfo || !IsMapOfLatestJourney()) return nullptr;
  const int level = GetCurrentPlayerLevel();
  for (const PictureItemPtr& item : journeyInfo->journeyItemDatas) {
    if (item->mJourneyItemData->LevelData.level == level) return item;
  }
  return nullptr;
}

void JourneyPanel::LoadCachedDataAndDisplay() {
  // With nothing cached, a journey the manager already holds is kept.
  if (auto cached = JourneyDataManager::Instance().GetCachedJourneyData()) LatestJourney() = std::move(cached);
  FollowLatestJourney();
}

void JourneyPanel::RequestNewJourneyData() {
  if (!initMaped) loadTips->Show(ListState::Loading);
  // One fetch at a time; OnJourneyFetched clears the flag, on failure too.
  if (std::exchange(isRefreshing, true)) return;
  JourneyDataManager::Instance().GenerateJourneyDataWithCache(
      *this, [this](const JourneyData* journey, bool) { OnJourneyFetched(journey); }, FetchRetryCount);
}

void JourneyPanel::OnJourneyFetched(const JourneyData* journey) {
  isRefreshing = false;
  // A failure is shown only when there is no journey at all to fall back on.
  if (!journey && !LatestJourney()) loadTips->Show(ListState::Failed);
  // An answer that finds the tab hidden leaves isRequested unset, so the next opening asks again.
  if (!journey || !GetNode().IsActiveInHierarchy()) return;

  isRequested = true;
  if (!initMaped || !IsMapOfLatestJourney()) ReportPageShow();
  FollowLatestJourney();
}

bool JourneyPanel::IsMapOfLatestJourney() const {
  return LatestJourney() && mapJourneyId == LatestJourney()->journeyId;
}

// Does nothing when that journey's map is there or on its way.
void JourneyPanel::FollowLatestJourney() {
  // The id alone is not enough: it is noted before loading, and a load stopped by hiding the tab
  // leaves it set without a map.
  const bool isUpToDate = IsMapOfLatestJourney() && (initMaped || mapLoading.IsRunning());
  if (LatestJourney() && !isUpToDate) ClearAndRecreateUI();
}

void JourneyPanel::ClearAndRecreateUI() {
  mapLoading.Stop();
  ClearMap();
  // InitMap compares this id with the latest journey after its wait, so it is set before the
  // routine starts.
  mapJourneyId = LatestJourney()->journeyId;
  mapLoading = StartRoutine(InitMap(*LatestJourney()));
}

// The map does without pictures that fail to load.
Routine JourneyPanel::InitMap(JourneyData journey) {
  loadTips->Show(ListState::Loading);
  const auto pictures = co_await JourneyTextureLoader::Instance().EnsureJourneyTextures(std::move(journey));
  // CreateStepsMap builds from the manager's journey, which may have been replaced during the
  // wait. Going on would mix its steps with the pictures of the old one.
  if (!IsMapOfLatestJourney()) co_return;

  initMaped = true;
  if (pictures.success) bgImage->SetTexture(pictures.result->Bg);
  loadTips->Show(ListState::Ready);
  mapControls->SetActive(true);
  CreateStepsMap();
  RefreshPlayButtonState();
  ReportPageShow();
}

void JourneyPanel::OnPlayButtonClicked() {
  const PictureItemPtr level = GetNextLevelData();
  if (!level) return;
  needAnimScroll = true;
  if (const auto& award = level->mJourneyItemData->AwardData) Prefetch(*award);
  MenuController::ShowPopup<LoadJourneyGamePopup>(LoadJourneyMenuOverlayOpenData{.itemData = level});
}

void JourneyPanel::OnAwardPanelBtnClick() const {
  MenuController::SwitchFromToCanvas<JourneyAwardPanel>(Canvases::MainMenuControllerName(),
                                                        Canvases::SubViewControllerName(),
                                                        JourneyAwardPanelData{.openSource = "travel"});
}

}  // namespace tesselko
