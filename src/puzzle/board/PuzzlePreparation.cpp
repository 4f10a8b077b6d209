// Takes pieces from the pool, gives them their shapes and deals a new game.

#include "engine/core/Random.h"
#include "puzzle/board/Deals.h"
#include "puzzle/board/Puzzle.h"
#include "saves/GameState.h"

namespace tesselko {
namespace {

// Smaller pieces get more help from a touch area that reaches beyond them.
float TouchAreaScale(int pieceCount) {
  // The match is exact, not a range: a puzzle of 150 pieces falls to 1.0 and does not take the 1.3
  // of 144.
  switch (pieceCount) {
    case 36:
    case 64:
    case 100:
      return 1.2f;
    case 144:
      return 1.3f;
    case 225:
      return 1.4f;
    case 400:
      return 1.5f;
    default:
      return 1.0f;
  }
}

}  // namespace

// The pool grows only by the pieces it lacks: with 64 pooled and 100 wanted, 36 are made, and with
// 100 pooled and 64 wanted, none are. puzzlePieces is then the first part of the pool, so for an
// index below the piece count both lists give the same piece, which the deals rely on.
void Puzzle::GeneratePuzzlePieces() {
  const int count = GetPiecesCount();
  const int pooled = static_cast<int>(allPuzzlePieces.size());
  for (int index = pooled; index < count; ++index) allPuzzlePieces.emplace_back(InitPuzzlePiece());
  puzzlePieces.assign(allPuzzlePieces.begin(), allPuzzlePieces.begin() + count);

  for (int index = 0; index < count; ++index) PreparePiece(*puzzlePieces[index], index);
  // A saved game brings its own arrangement, so dealing here would move pieces that
  // ApplySavedGameData is to place.
  if (!savedGameData) DealNewGame();
  // Only the new pieces are announced, and only after they are prepared and dealt, so a listener
  // gets a complete piece.
  for (int index = pooled; index < count; ++index) OnPuzzlePieceCreated.Emit(*allPuzzlePieces[index]);
}

void Puzzle::PreparePiece(PuzzlePiece& piece, int index) {
  const PuzzleMeshDataJob& job = *textureToPuzzleJob;
  const Vec2Int cell = puzzleData->CellOf(index);
  const PieceMasks::Cutout cutout = masks.CutoutOf(cell, job.GetMaskRect(index));
  const Rect onBoard = job.GetTextureRect(index);
  // The job's rectangle is relative to the part of the texture that the puzzle uses, so both
  // corners are mapped through that part.
  const Rect inPicture =
      Rect::FromMinMax(puzzleTextureRect.PointAt(onBoard.Min()), puzzleTextureRect.PointAt(onBoard.Max()));

  piece.SetPuzzleObject(*this);
  piece.SetPolygonData(puzzleData->polygons[index]);
  piece.SetIndex(cell.x, cell.y, puzzleData->IsBorder(cell));
  piece.SetMaterial(cutout.material);
  piece.ConfigureTexture(puzzleTexture, inPicture, cutout.maskRect);
  piece.UpdatePivotPoint(job.GetPolygonAnchorMin(index), job.GetPolygonAnchorMax(index));
  piece.SetSize(puzzlePieceRectSize);
  piece.SetTouchAreaScale(TouchAreaScale(GetPiecesCount()));
  // The deals build on this state: a piece that they don't touch stays in the tray.
  piece.SetState(PuzzlePieceState::Tray);
  if (startAssembled) piece.GetNode().SetLocalPosition(LocalCellCenter(cell));
  // Above the finished picture, which the last completion may have brought to the top.
  piece.GetNode().SetAsLastSibling();
  piece.GetNode().SetActive(true);
}

void Puzzle::DealNewGame() {
  switch (GameState::CurrentGameType()) {
    case GameType::NormalGame:
      return;
    case GameType::FinalTouch:
      return HandleFinalTouchMode();
    case GameType::BlockFit:
      return HandleBlockFitMode();
    case GameType::PieceHunter:
      return HandlePieceHunterMode();
  }
}

void Puzzle::HandleFinalTouchMode() {
  for (const int index : Deals::FinalTouch(GetPiecesCount(), missingPieces, Random::Shared())) {
    PlaceSilently(*allPuzzlePieces[index]);
  }
}

void Puzzle::HandlePieceHunterMode() {
  for (const auto& [index, hidingCell] : Deals::PieceHunter(GetPiecesCount(), missingPieces, Random::Shared())) {
    PuzzlePiece& piece = *allPuzzlePieces[index];
    piece.SetState(PuzzlePieceState::Overlay);
    piece.GetNode().SetLocalPosition(LocalCellCenter(puzzleData->CellOf(hidingCell))).SetAsLastSibling();
  }
  // The Overlay state set above marks the hidden pieces, so this loop must come second; run first,
  // it would put every piece on the board.
  for (PuzzlePiece* piece : puzzlePieces) {
    if (piece->State() != PuzzlePieceState::Overlay) PlaceSilently(*piece);
  }
}

void Puzzle::HandleBlockFitMode() {
  // On their own cells the pieces of each block lie as they will in its proxy.
  for (PuzzlePiece* piece : puzzlePieces) piece->GetNode().SetLocalPosition(LocalCellCenter(piece->Location()));

  for (const Deals::Block& block : Deals::BlockFit(*puzzleData, Random::Shared())) {
    PuzzlePieceCluster& cluster = CreateCluster();
    for (const int index : block) allPuzzlePieces[index]->JoinCluster(cluster, PuzzlePieceEventOrigin::SaveFile);
    cluster.CreateClusterWrapper();
    if (!trayPiecesParent) continue;
    cluster.Wrapper()->SetParent(*trayPiecesParent);
    cluster.Wrapper()->SetLocalScale(1.0f);
  }
}

// Dealt pieces snap with the SaveFile origin just as restored ones do, so both look alike to
// whoever reads the origin.
void Puzzle::PlaceSilently(PuzzlePiece& piece) {
  piece.SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false);
  piece.GetNode().SetSiblingIndex(FinalIndex());
}

}  // namespace tesselko
