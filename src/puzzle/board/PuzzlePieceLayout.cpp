// The piece template.

#include "puzzle/board/PuzzlePiece.h"
#include "puzzle/input/PuzzlePieceInteraction.h"

namespace tesselko {
namespace {

// Only the picture lies under RotationParent, so a turn leaves the piece's node and touch area
// upright. The picture ignores raycasts, which leaves touches to the touch area.
PuzzlePiece& BuildPiece(Node& node) {
  node.SetAnchors({0, 0});
  Node& rotationParent = node.AddChild("RotationParent").Stretch();
  auto& picture = rotationParent.AddChild("PieceImage").Stretch().Add<RawImage>();
  picture.SetRaycastTarget(false);

  auto& piece = node.Add<PuzzlePiece>(picture, rotationParent);
  piece.touchArea = node.AddChild("TouchArea").Stretch().Add<Image>(Color::Clear());
  return piece;
}

}  // namespace

PuzzlePiece& PuzzlePiece::Create(Node& parent) {
  const auto build = [](Node& node) {
    PuzzlePiece& piece = BuildPiece(node);
    piece.puzzlePieceInteraction = node.Add<PuzzlePieceInteraction>();
  };
  return *parent.AddChild("PuzzlePiece", build).Get<PuzzlePiece>();
}

// State, direction and cluster are not carried over, so the copy starts in state Tray, upright and
// alone. CopyShapeFrom() leaves out material and size, hence the separate calls for them.
PuzzlePiece& PuzzlePiece::CreateCopy(Node& parent) const {
  PuzzlePiece& copy = BuildPiece(parent.AddChild(GetNode().Name()));
  copy.puzzle = puzzle;
  copy.SetPolygonData(polygon);
  copy.SetIndex(index.x, index.y, isCorner);
  copy.SetMaterial(originalSharedMaterial);
  copy.CopyShapeFrom(*this);
  copy.SetSize(GetNode().Size().x);
  copy.touchArea->GetNode().SetActive(false);
  return copy;
}

}  // namespace tesselko
