/*
 * Turns what happens on the board into sound, vibration, stars, praise and analytics events. Awake
 * connects to the puzzle, and a piece is watched from its creation: its rotations, its snaps to a
 * group and its snaps to the board count there only if the player caused them. A snap to the board
 * is reported at once, and the praise follows when its animation ends. playEffectData carries the
 * milestones from one snap to the next, so that none is praised twice in a game.
 */
#include "screens/game/SnapFeedback.h"

#include "analytics/AppAnalyticHandler.h"
#include "framework/audio/AudioService.h"
#include "framework/effects/EffectService.h"
#include "progress/tutorials/NewbieToolManager.h"
#include "puzzle/board/Puzzle.h"
#include "services/android/AndroidBridge.h"

namespace tesselko {
namespace {

constexpr float RotateVolume = 0.3f;
constexpr float PraiseVolume = 0.5f;
constexpr float StarScalePerZoom = 0.5f;

constexpr int VibrationMilliseconds = 30;
constexpr int VibrationAmplitude = 100;
constexpr int FirstApiLevelWithAmplitude = 26;

void VibrateLightly() {
  try {
    AndroidBridge& android = Locate<AndroidBridge>();
    if (!android.IsAvailable() || !android.HasVibrator()) return;
    if (android.ApiLevel() >= FirstApiLevelWithAmplitude) {
      android.VibrateOneShot(VibrationMilliseconds, VibrationAmplitude);
    } else {
      android.Vibrate(VibrationMilliseconds);
    }
  } catch (const std::exception&) {
    // A device that fails at this fails at every snap, and the player loses nothing by it.
    return;
  }
}

}  // namespace

void SnapFeedback::Awake() {
  puzzle->OnPuzzlePieceCreated.Connect(*this, &SnapFeedback::Watch);
  puzzle->OnPuzzleSnapConfirmed.Connect(*this, &SnapFeedback::OnPuzzleSnapConfirmed);
  puzzle->OnPuzzleInitialized.Connect(*this, [this](bool) {
    // A resumed game is not praised again for what it had reached.
    playEffectData = {};
    // The returned praise is dropped; the call just marks what is already reached. A game resumed
    // at 70 percent has the marks for 20 and 60 set, and of the percentages just 85 can still be
    // praised.
    playEffectData.Reach(BoardProgress::Of(*puzzle));
  });
}

void SnapFeedback::Watch(PuzzlePiece& piece) {
  const auto onPlayers = [this](PuzzlePiece::Event& event, auto reaction) {
    event.Connect(*this, [reaction](PuzzlePiece& moved, PuzzlePieceEventOrigin origin) {
      if (origin == PuzzlePieceEventOrigin::Player) reaction(moved);
    });
  };
  onPlayers(piece.OnRotated, [](PuzzlePiece&) { PlaySfx("puzzle-piece-rotate", RotateVolume); });
  onPlayers(piece.OnSnappedToPuzzleCluster, [this](PuzzlePiece& joined) { ReportSnap(joined, "group"); });
  onPlayers(piece.OnSnappedToPuzzleBoard, [this](PuzzlePiece& placed) {
    ReportSnap(placed, "placed");
    if (BoardProgress::Of(*puzzle).IsComplete()) onLastPiecePlaced.Emit();
  });
  onPlayers(piece.OnSnappedToPuzzleBoardAnimFinish, [this](PuzzlePiece&) { Encourage(); });
}

void SnapFeedback::OnPuzzleSnapConfirmed(PuzzlePiece& piece, bool snappedToBoard) {
  PlaySfx(snappedToBoard ? "aside" : "link");
  if (!AudioService::IsVibrationMute()) VibrateLightly();
  StartRoutine(PlayStarEffect(piece, snappedToBoard));
}

Routine SnapFeedback::PlayStarEffect(Handle<PuzzlePiece> piece, bool snappedToBoard) {
  co_await Wait(PuzzlePiece::SnapAlignmentDuration);
  // The piece may be gone after the wait, hence the handle. The last piece on the board gets no
  // star.
  if (!piece || (snappedToBoard && BoardProgress::Of(*puzzle).IsComplete())) co_return;

  Node& view = *puzzle->GetNode().Parent();
  // The star grows with the zoom: at a view scale of 2 its own scale is 1.
  EffectService::Instance()->PlayStarEffect(view, piece->GetNode().Position(), view.LocalScale() * StarScalePerZoom);
}

void SnapFeedback::ReportSnap(const PuzzlePiece& piece, const std::string& snapPosition) const {
  const PuzzleData& cut = *puzzle->GetPuzzleData();
  AppAnalyticHandler::LogEventPieceSnap(cut.puzzleId, snapPosition, piece.IndexX() * cut.columns + piece.IndexY());
}

void SnapFeedback::Encourage() {
  const BoardProgress progress = BoardProgress::Of(*puzzle);
  // Returns before Reach, so a complete board gets no praise here.
  if (progress.IsComplete()) return;
  const auto praise = playEffectData.Reach(progress);
  if (!praise) return;

  // Great starts from a point on the board, the other two from this node's own origin.
  const Vec2 position =
      praise == Praise::Great ? GetGreatEffectLocalPosition({0.5f, greatEffectBoardHeightRatio}) : Vec2{};
  EffectService::Instance()->PlayEffect(*praise, GetNode(), position, 0);
  PlaySfx(*praise, PraiseVolume);

  NewbieToolManager* tutorials = NewbieToolManager::Instance();
  // Good is given for a whole border and nothing else, so this wait starts at most once a game.
  if (tutorials && praise == Praise::Good) tutorials->StartBigPicWait();
}

void SnapFeedback::PlayCompletionFireworks() {
  const float low = greatEffectBoardHeightRatio;
  for (const Vec2& boardFraction : {Vec2{0.2f, low}, Vec2{0.5f, 0.8f}, Vec2{0.8f, low}}) {
    EffectService::Instance()->PlayEffect(Praise::Great, GetNode(), GetGreatEffectLocalPosition(boardFraction), 0);
  }
}

Vec2 SnapFeedback::GetGreatEffectLocalPosition(Vec2 boardFraction) const {
  return GetNode().ToLocal(puzzle->PuzzleBoardWorldRect().PointAt(boardFraction));
}

}  // namespace tesselko
