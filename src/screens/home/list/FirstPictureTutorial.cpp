/*
 * Once a second, this looks whether the home list is at rest, and if so asks the tutorial manager
 * for its step, aimed at the first picture tile that lies wholly in view. A change of the scroll
 * position stops the step again, as does disabling the component.
 */
#include "screens/home/list/FirstPictureTutorial.h"

#include "progress/tutorials/NewbeeManager.h"

namespace tesselko {
namespace {

constexpr Seconds CheckInterval = 1;
constexpr float MovingUnitsPerSecond = 0.1f;
constexpr NewbeeStep Step = NewbeeStep::Newbee_FirstOpenPictrue;

}  // namespace

void FirstPictureTutorial::Awake() {
  list->Scroll().onValueChanged.Connect(*this, [this](Vec2) { StopNewbieAnim(); });
}

void FirstPictureTutorial::Update() {
  checkTimer += Time::Delta();
  if (checkTimer < CheckInterval) return;
  checkTimer = 0;
  if (!IsListMoving()) PlayNewbieAnim();
}

bool FirstPictureTutorial::IsListMoving() const {
  return glm::length(list->Scroll().Velocity()) > MovingUnitsPerSecond;
}

void FirstPictureTutorial::PlayNewbieAnim() {
  auto* tutorial = NewbeeManager::Instance();
  if (!tutorial || !tutorial->CheckNeedNewbeeStep(Step)) return;
  tutorial->StartNewbeeStep({.step = Step, .stepTrans = GetFirstVisibleItem()});
  isPlayingNewbie = true;
}

void FirstPictureTutorial::StopNewbieAnim() {
  // The flag is cleared as it is read, so a run of scroll events stops the step once, and a step
  // not started here is left alone.
  if (!std::exchange(isPlayingNewbie, false)) return;
  if (auto* tutorial = NewbeeManager::Instance()) tutorial->StopNewbeeStep(Step);
}

Node* FirstPictureTutorial::GetFirstVisibleItem() const {
  // The header's height is cut off the viewport first, so a tile with even one corner under it is
  // passed over for a lower row's.
  const Rect view = list->Scroll().Viewport()->WorldRect().Shrunk({.top = header->WorldRect().height});
  for (const ListItem* row : list->ShownRows()) {
    Node* tile = row->GetNode().Find("Item1");
    if (tile && std::ranges::all_of(tile->WorldCorners(), [&](Vec2 corner) { return view.Contains(corner); })) {
      return tile;
    }
  }
  return nullptr;
}

}  // namespace tesselko
