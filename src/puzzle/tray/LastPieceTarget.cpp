/*
 * Covers the board with a dark sheet and puts pulsing copies of the held pieces in their places,
 * but only when no other piece is left to place. Each showing begins by hiding the one before. The
 * copies are made anew and destroyed every time, while the sheet is kept and switched on and off.
 */
#include "puzzle/tray/LastPieceTarget.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace tesselko {
namespace {

constexpr Color DimColor{0.25f, 0.25f, 0.25f, 0.55f};
constexpr float FaintestFlash = 0.25f;
constexpr float BrightestFlash = 0.9f;
constexpr Seconds PulseTime = 0.4f;

// Compares numbers only, which is enough while the group itself is off the board: for a cluster of
// three, three unplaced pieces mean that it is the last, four that another remains.
bool IsLastUnplacedGroup(PuzzlePiece& piece) {
  const auto isUnplaced = [](const PuzzlePiece* other) { return other->State() != PuzzlePieceState::Board; };
  return std::ranges::count_if(piece.GetPuzzle().PuzzlePieces(), isUnplaced) == std::ssize(piece.GetClusterPieces());
}

}  // namespace

void LastPieceTarget::ShowLastPieceTarget(PuzzlePiece& piece) {
  HideLastPieceTarget();
  if (!IsLastUnplacedGroup(piece)) return;

  Node& board = piece.GetPuzzle().GetNode();
  Dim(board);
  for (const PuzzlePiece* member : piece.GetClusterPieces()) AddPreview(*member, board);
}

void LastPieceTarget::HideLastPieceTarget() {
  // The list is emptied before the nodes go. A handle may be null by now if its node was destroyed
  // elsewhere.
  for (Node* preview : std::exchange(previews, {})) {
    if (preview) preview->Destroy();
  }
  if (dimmer) dimmer->SetActive(false);
}

void LastPieceTarget::Dim(Node& board) {
  if (!dimmer) {
    dimmer = board.AddChild("LastPieceBoardDimmer").Stretch();
    auto& shade = dimmer->Add<RawImage>();
    shade.SetColor(DimColor);
    // Touches have to pass through to what lies beneath.
    shade.SetRaycastTarget(false);
  }
  dimmer->SetAsLastSibling();
  dimmer->SetActive(true);
}

void LastPieceTarget::AddPreview(const PuzzlePiece& piece, Node& board) {
  PuzzlePiece& preview = piece.CreateCopy(board);
  preview.GetNode().SetName("LastPieceTargetPreview");
  preview.RotateTo(PuzzlePieceDirection::Up, /*forceRotation=*/true, PuzzlePieceEventOrigin::SaveFile);
  preview.SnapToBoard(PuzzlePieceEventOrigin::SaveFile, /*needAnim=*/false);
  preview.GetNode().SetLocalScale(1);
  previews.emplace_back(preview.GetNode());

  // A clone, so that the flash does not show on the held piece as well. The lambda shares
  // ownership of it.
  const MaterialPtr material = piece.GetOriginalMaterial()->Clone();
  const auto flash = [material](float amount) { material->SetFloat("_FlashAmount", amount); };
  flash(FaintestFlash);
  preview.SetMaterial(material);
  // Rises from 0.25 to 0.9 in 0.4 seconds and falls back in as many, until the copy is destroyed.
  TweenValue(preview, FaintestFlash, BrightestFlash, PulseTime, flash)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::Forever, LoopType::Yoyo)
      .SetUnscaledTime();
}

}  // namespace tesselko
