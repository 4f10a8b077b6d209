/*
 * Passes touches on a cluster's hit area to the drag handler of the nearest member. A pointer down
 * picks the handler and files it under the pointer's id; moves and the release with that id then
 * go to the same handler, wherever the finger is. Input is subscribed only while the area is
 * enabled and has a cluster.
 */
#include "puzzle/board/ClusterWrapperArea.h"

#include "engine/core/Screen.h"
#include "puzzle/input/PuzzlePieceInteraction.h"

namespace tesselko {

void ClusterWrapperArea::Initialize(PuzzlePieceCluster& ownerCluster) {
  cluster = ownerCluster;
  // OnEnable may have run before there was a cluster and subscribed nothing, so that is made up
  // for here.
  if (IsActiveAndEnabled()) RegisterInputCallbacks();
}

void ClusterWrapperArea::OnDisable() {
  activeInteractions.clear();
  UnregisterInputCallbacks();
}

void ClusterWrapperArea::RegisterInputCallbacks() {
  // Reached from both OnEnable and Initialize; a second call must not connect the handlers again.
  if (!cluster || inputService) return;
  inputService = InputGestureService::Instance();
  if (!inputService) return;
  inputService->OnPointerDown.Connect(*this, &ClusterWrapperArea::HandlePointerDown);
  inputService->OnPointerMove.Connect(*this, &ClusterWrapperArea::HandlePointerMove);
  inputService->OnPointerUp.Connect(*this, &ClusterWrapperArea::HandlePointerUp);
}

void ClusterWrapperArea::UnregisterInputCallbacks() {
  if (!inputService) return;
  inputService->OnPointerDown.Disconnect(*this);
  inputService->OnPointerMove.Disconnect(*this);
  inputService->OnPointerUp.Disconnect(*this);
  inputService = nullptr;
}

void ClusterWrapperArea::HandlePointerDown(const PointerFrame& frame) {
  if (!IsAreaHit(frame.topUI)) return;
  PuzzlePieceInteraction* interaction = FindNearestInteraction(frame);
  if (!interaction) return;
  activeInteractions[frame.id] = interaction;
  interaction->ForcePointerDown(frame);
}

void ClusterWrapperArea::HandlePointerMove(const PointerFrame& frame) {
  const auto touch = activeInteractions.find(frame.id);
  if (touch != activeInteractions.end()) touch->second->ForcePointerMove(frame);
}

void ClusterWrapperArea::HandlePointerUp(const PointerFrame& frame) {
  // Taken out first: the drop may destroy the proxy, which empties the map.
  if (const auto touch = activeInteractions.extract(frame.id)) touch.mapped()->ForcePointerUp(frame);
}

PuzzlePieceInteraction* ClusterWrapperArea::FindNearestInteraction(const PointerFrame& frame) const {
  const Vec2 finger = Screen::ToWorld(frame.pos);
  PuzzlePieceInteraction* nearest = nullptr;
  float shortest = Infinity;
  for (const PuzzlePiece* piece : cluster->PuzzlePieces()) {
    // Squared distances rank the same as real ones. On a tie the earlier piece stays, and pieces
    // without a drag handler are passed over.
    const float distance = SqrLength(piece->GetNode().Position() - finger);
    if (!piece->puzzlePieceInteraction || distance >= shortest) continue;
    nearest = piece->puzzlePieceInteraction;
    shortest = distance;
  }
  return nearest;
}

}  // namespace tesselko
