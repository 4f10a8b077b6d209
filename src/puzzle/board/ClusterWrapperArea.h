#pragma once

#include <map>

#include "puzzle/board/PuzzlePieceCluster.h"
#include "puzzle/input/InputGestureService.h"

namespace tesselko {

// The hit area of a cluster's proxy. Shrunk into a tray slot the members are too small to aim at, so this catches the
// touch and hands it to the drag handler of the nearest one.
class ClusterWrapperArea : public Component {
public:
  void Initialize(PuzzlePieceCluster& ownerCluster);

protected:
  void OnEnable() override { RegisterInputCallbacks(); }
  void OnDisable() override;

private:
  void RegisterInputCallbacks();
  void UnregisterInputCallbacks();
  void HandlePointerDown(const PointerFrame& frame);
  void HandlePointerMove(const PointerFrame& frame);
  void HandlePointerUp(const PointerFrame& frame);
  bool IsAreaHit(const Node* topUI) const { return topUI && topUI->IsWithin(GetNode()); }
  PuzzlePieceInteraction* FindNearestInteraction(const PointerFrame& frame) const;

  Handle<PuzzlePieceCluster> cluster;
  // Set while subscribed.
  Handle<InputGestureService> inputService;
  // By pointer id.
  std::map<int, Handle<PuzzlePieceInteraction>> activeInteractions;
};

}  // namespace tesselko
