/*
 * Shows the journey awards in a grid and a chosen one in a detail view, where its postcard can be
 * saved or shared. Enabling the panel loads the awards afresh, and a tap on a tile leads to
 * ShowDetail. From then on Update looks each frame whether the picture has arrived and sets the
 * two buttons to match. DetailAward decides this for Update and for both click handlers, so they
 * agree on when an award is ready.
 */
#include "screens/journey/JourneyAwardPanel.h"

#include <algorithm>

#include "analytics/AppAnalyticHandler.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/AudioService.h"
#include "framework/menu/MenuController.h"
#include "framework/util/SaveShareUtils.h"
#include "progress/journey/JourneyDataManager.h"

namespace tesselko {
namespace {

constexpr float WaitingActionAlpha = 0.5f;

}  // namespace

void JourneyAwardPanel::Awake() {
  MenuOverlay::Awake();
  closeDetailBtn->onClick.Connect(*this, &JourneyAwardPanel::OnCloseDetailClick);
  saveBtn->onClick.Connect(*this, &JourneyAwardPanel::OnSaveClick);
  shareBtn->onClick.Connect(*this, &JourneyAwardPanel::OnShareClick);
  closeBtn->onClick.Connect(*this, &JourneyAwardPanel::OnCloseBtnClick);
}

void JourneyAwardPanel::Open(AnyOpenData openData) {
  // The base class gets the data whatever its type. If it is not JourneyAwardPanelData the panel
  // still opens, only without the log entry.
  MenuOverlay::Open(openData);
  if (const auto data = openData.As<JourneyAwardPanelData>())
    AppAnalyticHandler::LogEventAwardPageShow(data->openSource);
}

void JourneyAwardPanel::OnEnable() {
  PopulateAwards();
  // Closes a detail view left over from the last time at once, without the closing animation.
  detailView->SetActive(false);
}

// Saving and sharing wait for the postcard's picture, and look it.
void JourneyAwardPanel::Update() {
  if (!detailView->IsActiveSelf()) return;
  const bool hasPicture = DetailAward() != nullptr;
  for (Button* action : {saveBtn.Get(), shareBtn.Get()}) {
    action->SetInteractable(hasPicture);
    action->GetNode().GetOrAdd<CanvasGroup>().SetAlpha(hasPicture ? 1 : WaitingActionAlpha);
  }
}

void JourneyAwardPanel::PopulateAwards() {
  awardBuffer = JourneyDataManager::Instance().LoadJourneyAwardSave().journeyAwardDatas;
  // Puts the latest completion first. Awards with equal times follow by higher journeyId, then by
  // higher level, so their order does not change from one opening to the next.
  std::ranges::sort(awardBuffer, std::greater{}, [](const JourneyAwardData& award) {
    return std::tie(award.completeTime, award.journeyId, award.level);
  });
  empty->SetActive(awardBuffer.empty());
  awardGrid->Build(awardBuffer, [this](Node& tile, const JourneyAwardData& award) { BindAwardItem(tile, award); });
}

void JourneyAwardPanel::BindAwardItem(Node& tile, const JourneyAwardData& award) {
  // The callback holds its own copy of the award, so a tap does not depend on awardBuffer, which
  // the next PopulateAwards overwrites.
  if (auto* postcard = tile.GetInChildren<JourneyAwardPrefab>())
    postcard->Init(award, [this, award] { ShowDetail(award); });
}

void JourneyAwardPanel::ShowDetail(const JourneyAwardData& award) {
  detailView->SetActive(true);
  tweenBase->PlayForward(true);
  // Unlike the tiles in the grid, this postcard is given no tap callback. Its picture may come
  // later, and until then DetailAward returns null.
  detailPostcard->Init(award);
  journeyTital->SetText(award.journeyName);
}

void JourneyAwardPanel::OnCloseDetailClick() {
  // While a close is under way, another tap must not start the animation and the wait over again.
  if (closingDetail.IsRunning()) return;
  tweenBase->PlayBackward(true);
  closingDetail = StartRoutine(CloseDetail());
}

Routine JourneyAwardPanel::CloseDetail() {
  // The view stays active while the animation plays backward, since hiding it at once would cut
  // that short.
  co_await Wait(DetailCloseTime);
  detailView->SetActive(false);
}

// Null unless the postcard has both an award and its picture. The pointer leads to data that
// belongs to detailPostcard, so use it at once and do not keep it past the next Init.
const JourneyAwardData* JourneyAwardPanel::DetailAward() const {
  const auto& award = detailPostcard->AwardData();
  return award && detailPostcard->Picture() ? &*award : nullptr;
}

void JourneyAwardPanel::OnSaveClick() const {
  const JourneyAwardData* award = DetailAward();
  // The buttons' state dates from the last Update, so a click can still come before it has caught
  // up with a postcard that was just opened.
  if (!award) return;
  AppAnalyticHandler::LogEventPostcardClickSave(std::to_string(award->awardId), award->journeyName, award->level);
  SaveShareUtils::PicSave(detailPostcard->Picture(), JourneyAwardPrefab::PictureId(*award));
}

void JourneyAwardPanel::OnShareClick() const {
  const JourneyAwardData* award = DetailAward();
  if (!award) return;
  AppAnalyticHandler::LogEventPostcardClickShare(std::to_string(award->awardId), award->journeyName, award->level);
  // The picture and its id both come from detailPostcard, so what is shared is the postcard on
  // display.
  SaveShareUtils::PicShare(detailPostcard->Picture(), JourneyAwardPrefab::PictureId(*award));
}

void JourneyAwardPanel::OnCloseBtnClick() const {
  namespace Canvases = Settings::InternalAppSettings;
  PlaySfx(onBackSfx);
  MenuController::SwitchBackToCanvas(Canvases::SubViewControllerName(), Canvases::MainMenuControllerName());
}

}  // namespace tesselko
