// The board's life cycle: starting a puzzle, setting it up and clearing it.

#include "puzzle/board/Puzzle.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Stopwatch.h"
#include "engine/core/WallClock.h"
#include "puzzle/board/SavedGameCheck.h"
#include "saves/Settings.h"

namespace tesselko {
namespace {

namespace Tuning = Settings::PuzzleSettings;

// The choice is also written into the global settings, so the values there are those of the latest
// set-up.
MaskQuality ConfigureMaskQualityForDevice(Vec2Int boardCells) {
  const MaskQuality quality = MaskQuality::ForThisDevice(boardCells);
  Tuning::MaxMaskTextureSize() = quality.maxMaskTextureSize;
  Tuning::PuzzlePiecePixelResolution() = quality.pixelResolution;
  return quality;
}

// Only pieces still in the tray are turned, so this runs after the save has been applied: a piece
// that has left the tray by then keeps its direction.
void TurnTrayPiecesAtRandom(const PieceList& pieces) {
  constexpr int DirectionCount = 4;
  for (PuzzlePiece* piece : pieces) {
    if (piece->State() != PuzzlePieceState::Tray) continue;
    const auto direction = static_cast<PuzzlePieceDirection>(Random::Shared().Range(0, DirectionCount));
    piece->RotateTo(direction, false, PuzzlePieceEventOrigin::SaveFile);
  }
}

}  // namespace

void Puzzle::OnAdded() {
  BuildParts();
  savePicBtn->onClick.Connect(*this, &Puzzle::OnPicSaveClick);
  sharePicBtn->onClick.Connect(*this, &Puzzle::OnPicShareClick);
}

void Puzzle::Initialize(std::shared_ptr<BasePictureItemViewData> pictureItemViewData,
                        PuzzleDataPackage puzzleDataPackage, std::shared_ptr<const SavedGameData> savedGame,
                        float puzzlePieceSize) {
  curPictureItemViewData = std::move(pictureItemViewData);
  Initialize(std::move(puzzleDataPackage.puzzleData), std::move(puzzleDataPackage.puzzleTexture), std::move(savedGame),
             puzzlePieceSize);
}

void Puzzle::Initialize(PuzzleData data, TexturePtr texture, std::shared_ptr<const SavedGameData> savedGame,
                        float puzzlePieceSize) {
  // Either mark means there is something to take down: a finished puzzle, or a set-up still under
  // way, whose job has not been released yet.
  if (isActive || textureToPuzzleJob) Clear();
  SetPuzzleCenterPoint();

  puzzleData = std::make_shared<const PuzzleData>(std::move(data));
  puzzleTexture = std::move(texture);
  puzzleTextureRect = GetTextureRect();
  // The save is checked against the new cut, so puzzleData must be in place first.
  savedGameData = savedGame ? std::optional(CheckSavedGame(*savedGame, *puzzleData)) : std::nullopt;
  curStartTime = WallClock::UnixMilliseconds();
  historyUsedTime = savedGameData ? savedGameData->saveTime : 0;
  curUsedAutoSnapCount = savedGameData ? savedGameData->autoSnapCount : 0;
  isAllCornerFinished = false;

  puzzlePieceRectSize = puzzlePieceSize;
  // One cell is puzzlePieceSize wide and high: 12 columns and 8 rows at 100 units give a board of
  // 1200 by 800.
  GetNode().SetSize(Vec2(BoardCells()) * puzzlePieceSize);
  imgPuzzleFrame->SetColor(Color::White().WithAlpha(0));
  imgPuzzleFinal->SetUvRect(puzzleTextureRect);
  imgPuzzleFinal->GetNode().SetActive(false);
  OnPuzzleSizeUpdated.Emit();
  SetPuzzleContentRect();

  StartGeometryJob();
  // A task, not a routine: hiding the board for a moment must not strand the set-up.
  textureToPuzzleRoutine = StartTask(SetUp());
}

// The workers hold a reference to the job inside the optional, so it must not be replaced or reset
// until they have finished.
void Puzzle::StartGeometryJob() {
  PuzzleMeshDataJob& job =
      textureToPuzzleJob.emplace(puzzleData, Tuning::PointsPerEdge, Tuning::PuzzlePiecePaddingSize);
  jobHandle = ParallelFor(job.PieceCount(), [&job](int index) { job.Execute(index); });
}

Routine Puzzle::SetUp() {
  const Stopwatch puzzleInitTimer;
  // Never within Initialize, however quick the workers are, so that callers see one order of events.
  co_await NextFrame();
  // Waiting frame by frame lets the game go on running while the workers cut the outlines.
  co_await WaitUntil([this] { return jobHandle.IsCompleted(); });
  jobHandle.Complete();

  GenerateMaskFromMesh();
  regionBackground.CacheRegionPreviewMeshData(*textureToPuzzleJob, BoardCells());
  GeneratePuzzlePieces();
  if (regionModeEnabled) GenerateRegionBackgroundPreview();
  // Only this list is shuffled. allPuzzlePieces keeps the order of the cut, which PieceOf relies
  // on.
  if (shuffleOnInitialized) Random::Shared().Shuffle(puzzlePieces);
  if (savedGameData) ApplySavedGameData();
  if (piecesRotationEnabled) TurnTrayPiecesAtRandom(puzzlePieces);
  ApplyRegionPieceFilter();
  textureToPuzzleJob.reset();

  // The set-up does not pause between releasing the job and this line, so Initialize finds one of
  // the two set whenever it is called. Listeners of the signal below already see an active board.
  isActive = true;
  // The exchange hands over the old value: false for this board's first finished set-up, true for
  // later ones, since Clear leaves the flag alone.
  OnPuzzleInitialized.Emit(std::exchange(initialized, true));
  if (debugInitTime) Log::Info("Generated puzzle texture from data in {} ms", puzzleInitTimer.ElapsedMilliseconds());
}

// HighlightEffectSize is in hundredths of a mask cell, so 8 would become 0.08. Reads the outlines,
// so the job must be complete and not yet released.
void Puzzle::GenerateMaskFromMesh() {
  masks = PieceMasks(*textureToPuzzleJob, BoardCells(), ConfigureMaskQualityForDevice(BoardCells()),
                     PuzzlePiece::HighlightEffectSize / 100.0f);
}

// The set-up is stopped first, so that it cannot resume on a half-cleared board, and the handle of
// the workers goes before the job they refer to.
void Puzzle::Clear() {
  textureToPuzzleRoutine.Stop();
  jobHandle = {};
  textureToPuzzleJob.reset();
  StopAllRoutines();

  masks = {};
  regionBackground.ClearRegionBackgroundPreview();
  for (PuzzlePiece* piece : puzzlePieces) {
    piece->ResetToDefault();
    // A pooled piece would otherwise keep the masks and the picture alive.
    piece->SetMaterial(nullptr);
    piece->RenderTarget().SetTexture(nullptr);
    // The piece may hang under another parent, so it comes back to the board hidden and at its
    // normal scale.
    Node& pieceNode = piece->GetNode();
    pieceNode.SetActive(false);
    pieceNode.SetParent(GetNode(), KeepPose::Local);
    pieceNode.SetLocalScale(1.0f);
  }
  while (!clusters.empty()) ClearCluster(clusters.front().get());
  // The pieces themselves stay in allPuzzlePieces for the next puzzle.
  puzzlePieces.clear();

  isActive = false;
  OnPuzzleClearedValues.Emit();
}

// Looks in the unshuffled list. The empty check comes first because puzzleData is null before the
// first puzzle, and it also gives null after Clear.
PuzzlePiece* Puzzle::PieceOf(Vec2Int cell) const {
  if (puzzlePieces.empty() || !puzzleData->Contains(cell)) return nullptr;
  return allPuzzlePieces[puzzleData->IndexOf(cell)];
}

// Counted from Initialize, so the set-up is included.
std::int64_t Puzzle::GetCurGameTime() const {
  return WallClock::UnixMilliseconds() - curStartTime;
}

// The scarcer direction sets the scale and the other is cropped evenly. A picture of 1200 by 800
// on 10 by 10 cells has 120 by 80 pixels per cell; 80 / 120 keeps the middle two thirds of the
// width, and 80 / 80 the full height.
Rect Puzzle::GetTextureRect() const {
  if (!puzzleTexture) return {};
  const Vec2 pixelsPerCell = Vec2(puzzleTexture->Size()) / Vec2(BoardCells());
  return Rect::FromCenterSize(UnitRect.Center(), std::min(pixelsPerCell.x, pixelsPerCell.y) / pixelsPerCell);
}

}  // namespace tesselko
