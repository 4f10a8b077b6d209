/*
 * Tells a tap from a drag by comparing the release of a piece with its last press, and turns the
 * piece one step if it was a tap. The press stores place and time, and the release tests both
 * against thresholds.
 */
#include "samples/gameplay/TurnOnTap.h"

#include "engine/core/Time.h"
#include "puzzle/input/PuzzlePieceInteraction.h"
#include "saves/Settings.h"

namespace tesselko {

void TurnOnTap::OnAdded() {
  PuzzlePieceInteraction& interaction = *GetNode().Get<PuzzlePiece>()->puzzlePieceInteraction;
  interaction.OnPiecePointerDown.Connect(*this, &TurnOnTap::OnPointerDown);
  interaction.OnPiecePointerUp.Connect(*this, &TurnOnTap::OnPointerUp);
}

void TurnOnTap::OnPointerDown(const PointerFrame& frame, PuzzlePiece& /*piece*/) {
  downPosition = frame.pos;
  // Unscaled, so a slowed or stopped game clock does not change what counts as a tap.
  downTime = Time::UnscaledNow();
}

void TurnOnTap::OnPointerUp(const PointerFrame& frame, PuzzlePiece& piece) {
  namespace Tuning = Settings::PuzzleSettings;
  constexpr int DirectionCount = 4;
  const bool isTap = Time::UnscaledNow() - downTime <= Tuning::PuzzlePieceClickTimeThreshold &&
                     glm::distance(frame.pos, downPosition) <= Tuning::PuzzlePieceClickDistanceThreshold;
  // The same release may have joined or placed it.
  if (!isTap || piece.Cluster() || piece.State() == PuzzlePieceState::Board) return;
  // The remainder wraps the last direction round to the first: 2 becomes 3, and 3 becomes 4 % 4 =
  // 0.
  const auto next = static_cast<PuzzlePieceDirection>((static_cast<int>(piece.Direction()) + 1) % DirectionCount);
  piece.RotateTo(next, /*forceRotation=*/false, PuzzlePieceEventOrigin::Player);
}

}  // namespace tesselko
