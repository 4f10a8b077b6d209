// The hint button, its counter and the offer of free hints.

#include <algorithm>

#include "ads/AdMediationWrapper.h"
#include "engine/io/Preferences.h"
#include "framework/audio/AudioService.h"
#include "framework/localization/Localize.h"
#include "framework/popups/ToastPopup.h"
#include "progress/tutorials/NewbieToolManager.h"
#include "saves/GameState.h"
#include "screens/game/tools/GetTipsAdItem.h"
#include "screens/game/tools/PuzzleToolBar.h"
#include "screens/game/tools/ToolReports.h"

namespace tesselko {
namespace {

constexpr std::string_view TipCountKey = "tipCount";
constexpr int HintsAtFirst = 3;
constexpr int HintsForVideo = 1;
constexpr int HintsForOffer = 2;
constexpr int LargestCountShown = 99;
constexpr Color BadgeColor = Color::Hex(0x90635D);
constexpr Color EmptyBadgeColor = Color::Hex(0x7E8682);

bool IsRewardedAdReady() {
  const auto* ads = AdMediationWrapper::Instance();
  return ads && ads->IsRewardedAdReady();
}

}  // namespace

void PuzzleToolBar::LoadHints() {
  const Node& button = tipsButton->GetNode();
  normalTipsAnchorMin = button.AnchorMin();
  normalTipsAnchorMax = button.AnchorMax();
  normalTipsPosition = button.AnchoredPosition();
  normalTipsScale = button.LocalScale();

  autoSnapCount = std::max(0, Preferences::GetInt(TipCountKey, HintsAtFirst));
  RefreshTipCountView(autoSnapCount);
}

void PuzzleToolBar::RefreshTipCountView(int count) {
  const bool offersVideo = count == 0 && IsRewardedAdReady();
  const bool waitsForVideo = count == 0 && !offersVideo;
  objVideoIcon->SetActive(offersVideo);
  objTipCount->SetActive(!offersVideo);
  imgTxtTipBg->SetColor(waitsForVideo ? EmptyBadgeColor : BadgeColor);
  txtTipCount->SetText(count > LargestCountShown ? "99+" : std::to_string(count));

  if (auto* ads = AdMediationWrapper::Instance(); ads && waitsForVideo) {
    ads->SetRewardReadyAction(*this, [this] {
      if (IsActiveAndEnabled()) RefreshTipCountView(autoSnapCount);
    });
  }
  Preferences::SetInt(TipCountKey, count);
}

void PuzzleToolBar::MoveTipsButton(Node& parent, bool isJourney) {
  Node& button = tipsButton->GetNode();
  button.SetParent(parent, KeepPose::Local);
  button.SetLocalScale(normalTipsScale).SetLocalRotation(0);
  if (isJourney) {
    button.SetAnchors(Vec2(0.5f)).SetAnchoredPosition((button.Pivot() - 0.5f) * button.Size() * normalTipsScale);
  } else {
    button.SetAnchors(normalTipsAnchorMin, normalTipsAnchorMax).SetAnchoredPosition(normalTipsPosition);
  }
}

void PuzzleToolBar::OnButtonTipClicked() {
  if (isAutoSnaping) return;
  if (autoSnapCount > 0) {
    SetShowTipsStepNewbieTips(false);
    if (auto* tutorials = NewbieToolManager::Instance(); tutorials && tutorials->GetNeedTipsStep()) {
      tutorials->newbieToolData.SetTipsStepComplate();
    }
    // A task, not a routine: a hint that has moved pieces is paid for even if the player leaves at once.
    StartTask(AutoSnapToBoard());
    return;
  }

  // Asked for even when none is ready: the request is reported as a trigger either way.
  const bool isReady = IsRewardedAdReady();
  if (auto* ads = AdMediationWrapper::Instance()) {
    const bool isJourney = GameState::CurrentGameType() != GameType::NormalGame;
    ads->ShowRewardedAd(*this, [this] { ReceiveHints(HintsForVideo); }, AdTiming::hint_1, isJourney);
  }
  // A tap that does nothing at all would look like a broken button.
  if (!isReady) ShowToast(Localize("Ad not ready"));
}

Routine PuzzleToolBar::AutoSnapToBoard() {
  isAutoSnaping = true;
  const bool placedAny = co_await puzzlePiecesPanel->AutoSnapToBoard();
  isAutoSnaping = false;

  if (placedAny) {
    autoSnapCount = std::max(0, autoSnapCount - 1);
    ++curUseHintCount;
    PlaySfx("hint");
    if (auto* reports = GamePanelReports()) reports->LogEventHintUse(curUseHintCount);
  }
  RefreshTipCountView(autoSnapCount);
}

void PuzzleToolBar::ReceiveHints(int count) {
  autoSnapCount += count;
  curGetHintCount += count;
  RefreshTipCountView(autoSnapCount);
  if (auto* reports = GamePanelReports()) reports->LogEventHintRecived(curUseHintCount, curGetHintCount);
}

void PuzzleToolBar::Update() {
  if (cdTimer < totalCDTime) {
    cdTimer += Time::Delta();
  } else {
    TryShowDoubleAD();
  }
}

void PuzzleToolBar::TryShowDoubleAD() {
  // The tools are switched off once the picture is complete, and an offer that nobody can take is not to be reported.
  const Node& offer = adItem->GetNode();
  if (offer.IsActiveSelf() || !CanvasGroup::AllowsInteraction(offer) || !IsRewardedAdReady()) return;

  adItem->TryShowAd(*this, [this](bool earned) {
    if (earned) ReceiveHints(HintsForOffer);
    cdTimer = 0;
  });
}

}  // namespace tesselko
