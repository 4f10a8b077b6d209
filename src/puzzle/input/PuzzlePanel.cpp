/*
 * Fits the board view to the centre area and makes its scripted moves: the reset, the zoom after
 * completion and the focus on a region. FitBoard works out the zoom limits and the home position
 * that those moves aim at, so it has to run before them. The fit, the reset and the focus first
 * stop whatever tweens still run on the node, since two moves would fight over its scale and
 * position. The view's world rectangle is compared every frame, and listeners hear of it only when
 * it has changed.
 */
#include "puzzle/input/PuzzlePanel.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/tween/ScaleTween.h"
#include "puzzle/board/Puzzle.h"
#include "puzzle/input/PuzzlePanelInteraction.h"

namespace tesselko {
namespace {

constexpr float WideBoardZoomLimit = 1.5f;
constexpr Seconds ResetTime = 0.5f;
constexpr Seconds CompletionZoomDelay = 0.8f;

constexpr float FocusFillShare = 0.9f;
constexpr float FocusTimePerDuration = 5;
constexpr float FocusDrawBackShare = 0.4f;
constexpr float AtStartWithinZoom = 0.001f;
constexpr float AtStartWithinUnits = 0.01f;

std::string Describe(Vec2 point) {
  return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

}  // namespace

void PuzzlePanel::Awake() {
  interaction = GetNode().GetOrAdd<PuzzlePanelInteraction>();
  scaleTween = GetNode().GetOrAdd<ScaleTween>();
  puzzle->OnPuzzleSizeUpdated.Connect(*this, &PuzzlePanel::FitBoard);
  puzzle->OnPuzzleInitialized.Connect(*this, [this](bool) {
    // Enabling comes first, because SetState is ignored while the component is disabled.
    interaction->SetEnabled(true);
    interaction->SetState(true);
  });
}

// Late, when the canvas has settled on its scale for a resized window.
void PuzzlePanel::LateUpdate() {
  // FitBoard stores the new size, so one change of the centre area leads to one refit.
  if (fittedRoom && *fittedRoom != puzzle->puzzleCenterPoint->Size()) Refit();
}

void PuzzlePanel::Refit() {
  FitBoard();
  puzzle->SetPuzzleContentRect();
  puzzle->ReturnStrayPieces();
  // This changes no scale. It only emits OnScaleUpdate, so that listeners learn the scale the fit
  // has left.
  ZoomPanel(GetNode().LocalScale().x);
  OnRefitted.Emit();
}

void PuzzlePanel::FitBoard() {
  // The last puzzle's closing moves would otherwise go on to this one.
  StopMoving();
  completionZoom.Stop();

  Node& view = GetNode();
  const Node& centre = *puzzle->puzzleCenterPoint;
  const Vec2 padded = puzzle->GetNode().Size() + puzzle->PuzzlePieceRectSize() * extraPadding;
  // The scale at which the padded board just fills the area in each direction. An area of 1000 x
  // 800 and a padded board of 2000 x 1000 give 0.5 and 0.8: the board is fitted by its width and
  // the least zoom is 0.5.
  const Vec2 fit = centre.Size() / padded;
  const bool fittedByWidth = fit.x < fit.y;
  fittedRoom = centre.Size();
  minZoom = std::min(fit.x, fit.y);
  // A small board may need a least zoom above the limit. The maximum keeps the range in order for
  // the Clamp in FocusRegion.
  maxZoom = std::max(minZoom, fittedByWidth ? WideBoardZoomLimit : maxZoomMultiplier);
  defaultAnchoredPosition = centre.AnchoredPosition();

  scaleTween->to = Vec2(minZoom);
  // At the least zoom the view covers the centre area exactly when fitted by width: 1000 x 800 at
  // 0.5 makes it 2000 x 1600. Otherwise it spans its parent's width and the area's height.
  view.SetSize(fittedByWidth ? centre.Size() / minZoom : Vec2{view.Parent()->Size().x / minZoom, padded.y});
  view.SetAnchoredPosition(defaultAnchoredPosition);
  if (startZoomedOut) view.SetLocalScale(minZoom);

  TrackWorldRect();
  originalWorldRect = worldRect;
  // Last, since it takes the size, position and scale set above as the bounds for panning and
  // zooming.
  interaction->ResetPuzzleSize();
}

void PuzzlePanel::TrackWorldRect() {
  const Rect now = GetNode().WorldRect();
  if (std::exchange(worldRect, now) != now) OnWorldRectUpdated.Emit(worldRect);
}

void PuzzlePanel::PuzzleComplete() {
  interaction->SetEnabled(false);
  ResetPuzzlePanelToStart();
  completionZoom.Stop();
  completionZoom = StartTask(PlayCompletionZoom());
}

Routine PuzzlePanel::PlayCompletionZoom() {
  co_await WaitRealtime(CompletionZoomDelay);
  // Read only after the wait, which is longer than the reset, so the tween starts from the scale
  // the view has by then.
  scaleTween->from = GetNode().LocalScale();
  scaleTween->PlayForward(true);
}

void PuzzlePanel::ResetPuzzlePanelToStart() {
  StopMoving();
  TweenAnchoredPosition(GetNode(), defaultAnchoredPosition, ResetTime);
  TweenScale(GetNode(), minZoom, ResetTime);
}

void PuzzlePanel::FocusRegion(int divisionCount, int regionIndex, Seconds duration) {
  const std::optional<Rect> region = LocalRegionRect(divisionCount, regionIndex);
  if (!region) return;
  StopMoving();

  Node& view = GetNode();
  Sequence moves{*this};
  const auto moveTo = [&](Vec2 position, float zoom, Seconds time) {
    moves.Append(TweenScale(view, zoom, time).SetEase(Ease::OutCubic));
    moves.Join(TweenAnchoredPosition(view, position, time).SetEase(Ease::OutCubic));
  };

  // With a `duration` of 0.4 the whole move takes 2 seconds: 0.8 to draw back and 1.2 to close in.
  // A view that is already at home spends all 2 on closing in.
  Seconds remaining = duration * FocusTimePerDuration;
  if (std::abs(view.LocalScale().x - minZoom) > AtStartWithinZoom ||
      glm::distance(view.AnchoredPosition(), defaultAnchoredPosition) > AtStartWithinUnits) {
    moveTo(defaultAnchoredPosition, minZoom, remaining * FocusDrawBackShare);
    remaining *= 1 - FocusDrawBackShare;
  }
  const Vec2 fit = puzzle->puzzleCenterPoint->Size() / region->Size();
  const float zoom = Clamp(std::min(fit.x, fit.y) * FocusFillShare, minZoom, maxZoom);
  // At this zoom the region's centre lies `Center() * zoom` away from the view's position, so
  // moving the view back by that much brings it to the home position.
  moveTo(defaultAnchoredPosition - region->Center() * zoom, zoom, remaining);

  // Run on every step, this also makes the interaction drop its own target, which would otherwise
  // pull the view back.
  const auto clamp = [this] { interaction->ClampCurrentTransform(); };
  focus = moves.OnUpdate(*this, clamp).OnComplete(*this, clamp);
}

std::optional<Rect> PuzzlePanel::LocalRegionRect(int divisionCount, int regionIndex) const {
  if (!puzzle) return std::nullopt;
  const Rect world = puzzle->GetRegionBoardRect(divisionCount, regionIndex);
  if (world.IsEmpty()) {
    Log::Warning("[FocusRegion] Invalid regionWorldRect. divisionCount={}, regionIndex={}, regionWorldRect={} {}",
                 divisionCount, regionIndex, Describe(world.Min()), Describe(world.Size()));
    return std::nullopt;
  }

  const Node& view = GetNode();
  const Rect local = Rect::FromMinMax(view.ToLocal(world.Min()), view.ToLocal(world.Max()));
  // FocusRegion divides by this size, so an empty or non-finite one must not get through.
  if (local.IsEmpty() || !IsFinite(local.Size())) {
    Log::Warning(
        "[FocusRegion] Invalid regionLocalSize. divisionCount={}, regionIndex={}, regionMinLocal={}, "
        "regionMaxLocal={}, regionLocalSize={}, localScale={}, anchoredPosition={}",
        divisionCount, regionIndex, Describe(local.Min()), Describe(local.Max()), Describe(local.Size()),
        Describe(view.LocalScale()), Describe(view.AnchoredPosition()));
    return std::nullopt;
  }
  return local;
}

// The completion zoom's wait is not covered here. FitBoard and PuzzleComplete stop that task
// themselves.
void PuzzlePanel::StopMoving() {
  focus.Kill();
  KillTweens(GetNode());
}

bool PuzzlePanel::IsAllCornerPiecesOnBoard() const {
  return puzzle->IsAllCornerFinished();
}

void PuzzlePanel::ShowAllNonCornerPiecesOnBoard(bool isShow) {
  puzzle->ShowAllNonCornerPiecesOnBoard(isShow);
}

}  // namespace tesselko
