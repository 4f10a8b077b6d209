#pragma once

#include <optional>

#include "Tesselko.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tesselko {

class Puzzle;
class PuzzlePanelInteraction;
class ScaleTween;

// The view that holds the board: its scale is the zoom and its anchored position the pan. It fits itself to each new
// board, and again when the window changes shape, and makes the scripted moves; the PuzzlePanelInteraction and the
// ScaleTween on the same node do the rest.
//
// It is anchored at the middle of its parent, beside the puzzle's centre area.
class PuzzlePanel : public Component {
public:
  Signal<const Rect&> OnWorldRectUpdated;
  Signal<float> OnScaleUpdate;
  // The window has changed shape under a board. The view shows all of it again, with every loose piece in reach.
  Signal<> OnRefitted;

  // Set before it wakes.
  Handle<Puzzle> puzzle;
  // Cells of room beside the board at the least zoom, both sides together.
  float extraPadding = 1;
  // How far a region focus may zoom a board that is fitted by its height.
  float maxZoomMultiplier = 4;
  bool startZoomedOut = true;

  float MiniZoom() const { return minZoom; }
  float MaxZoom() const { return maxZoom; }
  const Rect& WorldRect() const { return worldRect; }
  // As it was when the board had just been fitted.
  const Rect& OriginalWorldRect() const { return originalWorldRect; }

  // Ends pan and zoom until the next puzzle and shows the whole picture.
  void PuzzleComplete();
  // Draws back if need be, then closes in on the region. Takes five times `duration` in all.
  void FocusRegion(int divisionCount, int regionIndex, Seconds duration);
  void ResetPuzzlePanelToStart();
  void ZoomPanel(float zoomValue) { OnScaleUpdate.Emit(zoomValue); }

  bool IsAllCornerPiecesOnBoard() const;
  void ShowAllNonCornerPiecesOnBoard(bool isShow);

protected:
  void Awake() override;
  void Update() override { TrackWorldRect(); }
  void LateUpdate() override;

private:
  void FitBoard();
  void Refit();
  void TrackWorldRect();
  std::optional<Rect> LocalRegionRect(int divisionCount, int regionIndex) const;
  void StopMoving();
  Routine PlayCompletionZoom();

  Handle<PuzzlePanelInteraction> interaction;
  Handle<ScaleTween> scaleTween;
  // The size of the centre area at the last fit. None before the first board.
  std::optional<Vec2> fittedRoom;
  float minZoom = 1;
  float maxZoom = 1;
  Vec2 defaultAnchoredPosition;
  Rect worldRect;
  Rect originalWorldRect;
  Tween focus;
  TaskHandle completionZoom;
};

}  // namespace tesselko
