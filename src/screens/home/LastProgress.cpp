/*
 * Offers the last unfinished puzzle on a card that slides in once its picture has loaded. `data`
 * marks the offer as live: TryShow sets it, the load callback and the tap check it, and Hide
 * clears it. A timer or a swipe runs CloseSelf, which slides the card out and ends in Hide.
 */
#include "screens/home/LastProgress.h"

#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/pictures/TextureService.h"
#include "engine/core/Wait.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "saves/SaveAppService.h"
#include "screens/home/tiles/PictureActions.h"
#include "screens/home/tiles/ProgressText.h"
#include "screens/my_puzzles/MyPuzzleHistoryItemData.h"

namespace tesselko {
namespace {

constexpr Seconds SlideTime = 0.6f;
constexpr Seconds StayTime = 5;
constexpr float SwipeThresholdPixels = 40;

}  // namespace

void LastProgress::TryShow() {
  const auto unfinished = SaveAppService::GetProgressGameDataList();
  if (unfinished.empty()) return;
  // The last entry of the list is the one offered.
  data = unfinished.back();
  SetProgress(data->PlacedCount, data->TotalCount);

  auto onLoaded = [this, puzzleId = data->PuzzleId](TexturePtr texture) {
    // The picture may arrive after Hide, or after another TryShow chose a different puzzle; the
    // captured id tells such a late one apart.
    if (!texture || !data || data->PuzzleId != puzzleId) return;
    cover->SetTexture(std::move(texture));
    Show();
  };
  TextureService& textures = *TextureService::Instance();
  if (CategoryPictureLocalData::Instance().HasPreSetPic(data->PuzzleId)) {
    textures.RequestTextureByPicId(data->PuzzleId, *this, std::move(onLoaded));
  } else {
    textures.RequestTexture(data->PictureURL, TextureService::ThumbnailSize, false, *this, std::move(onLoaded));
  }
}

void LastProgress::Hide() {
  data.reset();
  KillTweens(GetNode());
  GetNode().SetActive(false);
}

void LastProgress::SetProgress(int placedCount, int totalCount) {
  progressText->SetText(ProgressText(placedCount, totalCount));
}

void LastProgress::Show() {
  Node& card = GetNode();
  // Read once, before the first slide moves the card; a later reading could catch it partway.
  if (!restX) restX = card.AnchoredPosition().x;
  card.SetActive(true);
  // A card that rests at x = -40 starts at 40, beyond the right edge.
  card.SetAnchoredPosition({-*restX, card.AnchoredPosition().y});
  TweenAnchoredX(card, *restX, SlideTime);
  StartRoutine(CloseSelf(StayTime));
}

Routine LastProgress::CloseSelf(Seconds delay) {
  co_await Wait(delay);
  // The slide in may still be running, and would pull against the slide out.
  KillTweens(GetNode());
  co_await TweenAnchoredX(GetNode(), -*restX, SlideTime);
  Hide();
}

void LastProgress::OnPointerUp(const PointerEvent& event) {
  const Vec2 travel = event.position - pointerDownPos;
  // Travel of (50, 30) is a swipe; (30, 0) falls short of the threshold and counts as a tap.
  if (travel.x > SwipeThresholdPixels && travel.x > std::abs(travel.y)) {
    // Stops the pending timed close, so that only the one started next runs.
    StopAllRoutines();
    StartRoutine(CloseSelf(0));
  } else {
    OnPictureClicked();
  }
}

void LastProgress::OnPictureClicked() {
  if (!data || data->PuzzleId.empty()) return;
  // Built from a copy of the record, since Hide clears `data`.
  const PictureItemPtr picture = std::make_shared<MyPuzzleHistoryItemData>(*data);
  PictureActions::ReportClicked(*picture);
  PictureActions::OpenChooser(picture);
  Hide();
}

}  // namespace tesselko
