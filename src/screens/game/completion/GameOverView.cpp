/*
 * Fills the panel that follows a normal game and slides it in from below. GetRecommendDatas
 * empties the tiles and starts a request that fills them when it succeeds, whether or not the
 * panel is showing. Show lowers the panel by its own height and moves it up to the place noted in
 * Awake.
 */
#include "screens/game/completion/GameOverView.h"

#include "ads/AdMediationWrapper.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/menu/MenuController.h"
#include "saves/GameState.h"
#include "saves/Settings.h"
#include "screens/game/completion/RecommendationCatalogue.h"

namespace tesselko {
namespace {

constexpr Seconds SlideTime = 0.5f;

}  // namespace

void GameOverView::Awake() {
  // Has to be read before the first slide, which starts from a lowered position.
  targetPos = GetNode().AnchoredPosition();
  moreBtn->onClick.Connect(*this, &GameOverView::OnClickedMoreButton);
}

void GameOverView::GetRecommendDatas(PictureItemPtr current) {
  request.Stop();
  // Clearing first means that a failed request, or a journey game, leaves no tiles from the game
  // before.
  ApplyRecommendations({});
  if (!GameState::IsJourneyGame()) request = StartTask(RequestRecommendations(std::move(current)));
}

Routine GameOverView::RequestRecommendations(PictureItemPtr current) {
  try {
    ApplyRecommendations(co_await RecommendationCatalogue::Recommend(current));
  } catch (const std::exception& failure) {
    Log::Warning("[Recommendations] 加载失败：{}", failure.what());
  }
}

void GameOverView::ApplyRecommendations(const Recommendations::Slots& slots) {
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    recommendItems[slot]->SetItemData(slots[slot]);
    // Fewer pictures than slots is normal: an empty slot hides its tile.
    recommendItems[slot]->GetNode().SetActive(slots[slot] != nullptr);
  }
  bg->SetActive(slots != Recommendations::Slots{});
}

void GameOverView::Show() {
  // Ends a slide that is still running, so that calling Show twice does not leave two tweens on
  // the panel.
  Hide();
  GetNode().SetActive(true);
  StartRoutine(SlideIn());
}

void GameOverView::Hide() {
  GetNode().SetActive(false);
  // The next game's picture is laid out against the resting place.
  CompleteTweens(GetNode());
}

Routine GameOverView::SlideIn() {
  Node& panel = GetNode();
  panel.SetAnchoredPosition(targetPos - Vec2{0, panel.Size().y});
  // Stays up after the slide; whoever shows the panel has to lift it before the buttons can be
  // used.
  SetMaskShow(true);
  co_await NextFrame();

  TweenAnchoredPosition(panel, targetPos, SlideTime).SetEase(Ease::OutCubic);
  for (const RecommendItem* item : recommendItems) item->LogShowEvent();
}

void GameOverView::OnClickedMoreButton() {
  MenuController::SwitchBackToCanvas(Settings::InternalAppSettings::GameplayMenuControllerName(),
                                     Settings::InternalAppSettings::MainMenuControllerName());
}

void GameOverView::ShowAd() {
  if (auto* ads = AdMediationWrapper::Instance()) ads->ShowInterstitialAd(AdTiming::jigsaw_level_complete, true, false);
}

}  // namespace tesselko
