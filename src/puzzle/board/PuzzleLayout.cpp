// The board's own nodes, its measures and its place on the screen.

#include <algorithm>

#include "engine/core/Screen.h"
#include "puzzle/board/PictureButtons.h"
#include "puzzle/board/Puzzle.h"
#include "saves/GameState.h"
#include "saves/SettingsGameManager.h"

namespace tesselko {
namespace {

// The room left under the board view for the tray, in canvas units.
constexpr float SingleRowTrayRoom = 464;
constexpr float DoubleRowTrayRoom = 704;

// A piece that was pushed back to the area's edge may miss it by a rounding error.
constexpr float StrayBeyondCells = 0.01f;

constexpr Color EmptyBoardShade = Color::Black().WithAlpha(0.16f);

template <class Picture>
Picture& AddLayer(Node& board, std::string name) {
  auto& picture = board.AddChild(std::move(name)).Stretch().Add<Picture>();
  picture.SetRaycastTarget(false);
  return picture;
}

// Tries the low side first, which decides in an area too small for the piece.
float ShiftBetween(float center, float low, float high) {
  return Clamp(center, low, high) - center;
}

}  // namespace

void Puzzle::BuildParts() {
  Node& board = GetNode();
  imgEmptyBoard = AddLayer<Image>(board, "EmptyBoard");
  imgEmptyBoard->SetColor(EmptyBoardShade);
  imgPuzzleFrame = AddLayer<Image>(board, "PuzzleFrame");
  imgPuzzleFrame->SetAlpha(0);
  imgPuzzleFinal = AddLayer<RawImage>(board, "PuzzleFinal");
  imgPuzzleFinal->GetNode().SetActive(false);

  const PictureButtons buttons = BuildPictureButtons(board);
  saveShareContent = buttons.group;
  savePicBtn = buttons.save;
  sharePicBtn = buttons.share;
}

Vec2 Puzzle::LocalCellCenter(Vec2Int cell) const {
  return GetNode().LocalRect().Min() + (Vec2(cell) + 0.5f) * puzzlePieceRectSize;
}

Vec2 Puzzle::GetPiecesPositionByIndexPos(int indexX, int indexY) const {
  return GetNode().ToWorld(LocalCellCenter({indexX, indexY}));
}

Vec2 Puzzle::ShiftIntoPieceArea(Vec2 worldCenter) const {
  const bool keepsToBoard = GameState::CurrentGameType() == GameType::PieceHunter || !puzzlePieceContainer;
  const Rect area = keepsToBoard ? PuzzleBoardWorldRect() : puzzlePieceContainer->WorldRect();
  const Vec2 min = area.Min() + HalfPuzzlePieceWorldSize();
  const Vec2 max = area.Max() - HalfPuzzlePieceWorldSize();
  // Left before right, but top before bottom.
  return {ShiftBetween(worldCenter.x, min.x, max.x), -ShiftBetween(-worldCenter.y, -max.y, -min.y)};
}

void Puzzle::ReturnStrayPieces() {
  for (const PuzzlePieceCluster* cluster : GetNoConnectClustersOnBoard()) ReturnToPieceArea(cluster->PuzzlePieces());
  for (PuzzlePiece* piece : GetNoConnectPiecesOnBorad()) ReturnToPieceArea({piece});
}

// As after a drop, a group may stay where one of its pieces is within reach. Any other is brought in whole.
void Puzzle::ReturnToPieceArea(const PieceList& group) {
  // It is held or still landing, and its drop will see to it.
  if (group.front()->GetNode().Parent() != &GetNode()) return;

  for (PuzzlePiece* piece : group) piece->FinishMove();
  const auto isWithinReach = [this](const PuzzlePiece* piece) {
    return glm::length(ShiftIntoPieceArea(piece->GetNode().Position())) < StrayBeyondCells * PuzzlePieceWorldSize();
  };
  if (std::ranges::any_of(group, isWithinReach)) return;

  Vec2 shift;
  for (const PuzzlePiece* piece : group) shift += ShiftIntoPieceArea(piece->GetNode().Position() + shift);
  const Vec2 origin = GetNode().ToLocal(group.front()->GetNode().Position() + shift);
  for (const PuzzlePiece* piece : group) {
    piece->GetNode().SetLocalPosition(origin +
                                      Vec2(piece->Location() - group.front()->Location()) * puzzlePieceRectSize);
  }
}

void Puzzle::CacheLayoutDefaults() {
  if (scrollRect && !defaultScrollRectOffsetMin) defaultScrollRectOffsetMin = scrollRect->OffsetMin();
  if (puzzleCenterPoint && !defaultPuzzleCenterPointOffsetMax) {
    defaultPuzzleCenterPointOffsetMax = puzzleCenterPoint->OffsetMax();
  }
}

void Puzzle::SetPuzzleCenterPoint() {
  CacheLayoutDefaults();
  if (scrollRect) {
    const float trayRoom = SettingsGameManager::Instance().IsDoubleRow() ? DoubleRowTrayRoom : SingleRowTrayRoom;
    scrollRect->SetOffsetMin({defaultScrollRectOffsetMin->x, trayRoom});
  }
  if (puzzleCenterPoint) {
    puzzleCenterPoint->SetOffsetMax(*defaultPuzzleCenterPointOffsetMax - Vec2(0, Screen::Metrics().unsafeInsets.top));
  }
}

void Puzzle::SetPuzzleContentRect() {
  if (!puzzlePieceContainer || !puzzleCenterPoint) return;
  Node& home = *puzzlePieceContainer->Parent();
  const int place = puzzlePieceContainer->SiblingIndex();
  puzzlePieceContainer->SetParent(*puzzleCenterPoint);
  puzzlePieceContainer->SetLocalScale(1.0f).Stretch();
  if (&home == puzzleCenterPoint) return;

  // Stretched anchors would take on the size of whichever parent they have.
  const Vec2 size = puzzlePieceContainer->Size();
  puzzlePieceContainer->SetAnchors(puzzlePieceContainer->Pivot()).SetSize(size);
  puzzlePieceContainer->SetParent(home);
  puzzlePieceContainer->SetSiblingIndex(place);
}

void Puzzle::SetButtonsScale() {
  saveShareContent->SetLocalScale(1.0f / (GetNode().LocalScale() * GetNode().Parent()->LocalScale()));
  saveShareContent->SetAsLastSibling();
}

}  // namespace tesselko
