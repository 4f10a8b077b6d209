#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cutter/PuzzleMeshDataJob.h"
#include "engine/core/ParallelFor.h"
#include "engine/ui/Button.h"
#include "puzzle/board/PieceMasks.h"
#include "puzzle/board/PuzzleDataPackage.h"
#include "puzzle/board/PuzzlePiece.h"
#include "puzzle/board/PuzzlePieceCluster.h"
#include "puzzle/board/Region.h"
#include "puzzle/board/RegionBackground.h"

namespace tesselko {

class BasePictureItemViewData;
enum class PuzzlePieceAnimationType;

// The board: the running puzzle's cut, picture, pieces and clusters, and the rules by which they snap.
//
//   GameState::SetCurrentGameType(type);
//   puzzle.SetShuffleOnInitialized(true);
//   puzzle.Initialize(picture, package, savedGame, Settings::PuzzleSettings::PuzzlePieceBoardSize);
//   ...and on OnPuzzleInitialized, fill the tray with PuzzlePieces().
//
// Its node is the board's rectangle and the parent of every piece that is neither in the tray nor under a finger.
// Adding the component builds what lies on it, bottom to top: the empty board, imgPuzzleFrame, placed pieces,
// imgPuzzleFinal, loose pieces. One source file holds each section below.
class Puzzle : public Component {
public:
  using ClusterList = std::vector<std::unique_ptr<PuzzlePieceCluster>>;

  // A piece of a group, and the loose pieces that lie in line with it.
  struct AlignedNeighbors {
    Handle<PuzzlePiece> piece;
    PieceList neighbors;
  };

  // ---- Events

  // The board has its new size; the world sizes are measured after the listeners have refitted the view.
  Signal<> OnPuzzleSizeUpdated;
  // Once in the life of each piece, at the end of the set-up that made it.
  Signal<PuzzlePiece&> OnPuzzlePieceCreated;
  // The puzzle is ready. True when this board has finished an earlier set-up.
  Signal<bool> OnPuzzleInitialized;
  // The cluster is destroyed when the listeners have returned.
  Signal<PuzzlePieceCluster&> OnClusterRemoved;
  Signal<> OnPuzzleClearedValues;

  // A snap raises the pieces' own events and then these, in this order; a join raises only the last three.
  // For the tool tutorials, once for each piece that the player places. True for a border piece.
  Signal<bool> OnPuzzleOnBoard;
  // Whether the border is complete now.
  Signal<bool> OnPuzzleAllConerFill;
  Signal<PuzzlePiece&> OnPuzzlePieceBoardStateChanged;
  // For the tool tutorials.
  Signal<> OnPieceSnep;
  // True for a snap to the board, false for a join.
  Signal<PuzzlePiece&, bool> OnPuzzleSnapConfirmed;
  Signal<> OnPuzzleSnap;

  // ---- Set by the layout that holds the board. Each may stay empty.

  // The board view's scroll area; its bottom follows the tray's row mode.
  Handle<Node> scrollRect;
  // The part of the screen that the board is fitted into; its top follows the safe area.
  Handle<Node> puzzleCenterPoint;
  // Where loose pieces may lie. Laid over puzzleCenterPoint at each start.
  Handle<Node> puzzlePieceContainer;
  // The tray's item container, which receives the blocks of a block-fit game.
  Handle<Node> trayPiecesParent;

  // ---- The board's own parts, for the themes and the completion sequence

  // The shade that marks the board on the table.
  Handle<Image> imgEmptyBoard;
  // Transparent at each start.
  Handle<Image> imgPuzzleFrame;
  // Hidden at each start.
  Handle<RawImage> imgPuzzleFinal;
  // Holds the two buttons, and is hidden until someone shows it.
  Handle<Node> saveShareContent;
  Handle<Button> savePicBtn;
  Handle<Button> sharePicBtn;

  // ---- Settings

  bool debugInitTime = true;
  // Pieces start on their cells, though in state Tray, and the tray is not to be filled.
  bool startAssembled = false;
  // In cells.
  float liveSnapTolerance = 0.24f;
  float releaseSnapTolerance = 0.3f;
  // With at most this many pieces left to place, the tolerances grow by the multiplier.
  int finalPiecesSnapThreshold = 5;
  float finalPiecesSnapMultiplier = 1.5f;
  bool enableRegionBackgroundPreview = true;
  bool enableRegionPieceFilter = true;
  // Of a region's silhouette: see RegionBackground::Look.
  Color regionBackgroundColor{0.55f, 0.55f, 0.55f, 0.45f};
  int regionBackgroundTextureWidth = 1024;
  int regionBackgroundAntiAliasing = 4;
  // The pieces left for the player in a new final-touch or piece-hunter game.
  int missingPieces = 0;

  bool StartAssembled() const { return startAssembled; }
  bool PiecesRotationEnabled() const { return piecesRotationEnabled; }
  void SetPiecesRotationEnabled(bool value) { piecesRotationEnabled = value; }
  // Lets a piece snap to a cell that touches neither the border nor a placed piece.
  bool FreeSnapEnabled() const { return freeSnapEnabled; }
  void SetFreeSnapEnabled(bool value) { freeSnapEnabled = value; }
  bool ShuffleOnInitialized() const { return shuffleOnInitialized; }
  void SetShuffleOnInitialized(bool value) { shuffleOnInitialized = value; }

  // ---- Life cycle (Puzzle.cpp)

  // Clears any earlier puzzle, finished or not, and starts setting this one up; OnPuzzleInitialized follows, as a rule
  // in a later frame. Without a save it is a new game of the current game type. `puzzlePieceSize` is one cell in the
  // board's own units.
  void Initialize(PuzzleData data, TexturePtr texture, std::shared_ptr<const SavedGameData> savedGame,
                  float puzzlePieceSize);
  void Initialize(std::shared_ptr<BasePictureItemViewData> pictureItemViewData, PuzzleDataPackage puzzleDataPackage,
                  std::shared_ptr<const SavedGameData> savedGame, float puzzlePieceSize);
  // Returns every piece to the pool and abandons a set-up that is under way.
  void Clear();
  // From the end of a set-up until Clear.
  bool IsActive() const { return isActive; }

  // Null before the first puzzle.
  const PuzzleData* GetPuzzleData() const { return puzzleData.get(); }
  const TexturePtr& PuzzleTexture() const { return puzzleTexture; }
  // The middle of the picture, cropped to the board's shape, in uv.
  const Rect& PuzzleTextureRect() const { return puzzleTextureRect; }
  // Null for a puzzle that was started without one.
  const std::shared_ptr<BasePictureItemViewData>& CurPictureItemViewData() const { return curPictureItemViewData; }
  // The save that this puzzle resumed, or null. It has been checked: it names each piece exactly once.
  const SavedGameData* GetSavedGameData() const { return savedGameData ? &*savedGameData : nullptr; }

  // In the order of the cut, or shuffled. Empty while no puzzle is set up.
  const PieceList& PuzzlePieces() const { return puzzlePieces; }
  // The piece that belongs on a cell; null for a cell off the board.
  PuzzlePiece* PieceOf(Vec2Int cell) const;
  int GetPiecesCount() const { return puzzleData ? static_cast<int>(puzzleData->polygons.size()) : 0; }

  // Wall-clock milliseconds: of this visit, and of all visits.
  std::int64_t GetCurGameTime() const;
  std::int64_t GetTotalGameTime() const { return GetCurGameTime() + historyUsedTime; }

  bool HasFreeSnap() const { return GetRestFreeSnapCount() > 0; }
  int GetRestFreeSnapCount() const { return FreeSnapAllowance - curUsedAutoSnapCount; }
  int GetUsedAutoSnapCount() const { return curUsedAutoSnapCount; }

  // ---- Measures (PuzzleLayout.cpp). World values follow the view's zoom and pan.

  float PuzzlePieceRectSize() const { return puzzlePieceRectSize; }
  Rect PuzzleBoardWorldRect() const { return GetNode().WorldRect(); }
  float PuzzlePieceWorldSize() const { return puzzlePieceRectSize * GetNode().WorldScale().x; }
  Vec2 HalfPuzzlePieceWorldSize() const { return Vec2(PuzzlePieceWorldSize() / 2); }
  // The centre of a cell, in world units and in the board's own.
  Vec2 GetPiecesPositionByIndexPos(int indexX, int indexY) const;
  Vec2 LocalCellCenter(Vec2Int cell) const;
  // The shortest move that brings a piece centred on a world point into the area where loose pieces may lie.
  Vec2 ShiftIntoPieceArea(Vec2 worldCenter) const;
  // For when that area has changed: brings in the loose pieces and clusters that now lie outside it.
  void ReturnStrayPieces();

  void SetPuzzleCenterPoint();
  void SetPuzzleContentRect();
  // Gives the picture buttons their designed size at the present zoom, and puts them on top.
  void SetButtonsScale();

  // ---- Snapping (PuzzleSnapping.cpp)

  // Snaps the piece and its cluster to the board or, on release, joins them to loose pieces in line with them. False
  // when neither happened. A live snap, tried while the piece is dragged, needs a border piece in the group.
  bool CheckPuzzlePiece(PuzzlePiece* piece, bool isLiveSnap);
  // Whether a live snap would succeed.
  bool CanSnapPuzzlePiece(PuzzlePiece* piece) const;
  // The loose pieces that a release would join the target's group to.
  std::vector<AlignedNeighbors> CheckSurrounding(PuzzlePiece& target) const;

  // ---- Queries and clusters (PuzzleQueries.cpp)

  PieceList GetNeighborsOnBoard(const PuzzlePiece& piece) const;
  bool PieceOnEdge(const PuzzlePiece& piece) const { return puzzleData->IsBorder(piece.Location()); }
  bool IsAllCornerPiecesOnBoard() const;
  // The same as of the last snap to the board; false until there has been one.
  bool IsAllCornerFinished() const { return isAllCornerFinished; }
  // Whether a whole side of the border is placed.
  bool IsAnySideAllCornerPiecesOnBoard() const;
  // Shows or hides the loose pieces whose group has no border piece.
  void ShowAllNonCornerPiecesOnBoard(bool isShow);
  // The loose pieces that are in no cluster, and the loose clusters.
  PieceList GetNoConnectPiecesOnBorad() const;
  std::vector<Handle<PuzzlePieceCluster>> GetNoConnectClustersOnBoard() const;

  const ClusterList& Clusters() const { return clusters; }
  PuzzlePieceCluster& CreateCluster();
  // Frees the members and destroys the cluster with any proxy. Does nothing for one that is not this board's.
  void ClearCluster(PuzzlePieceCluster* cluster);

  // ---- Regions (PuzzleRegions.cpp). Counts and indices are clamped as in Region.h.

  bool IsPieceInRegion(const PuzzlePiece* piece, int divisionCount, int regionIndex) const;
  // In world units; empty without a puzzle.
  Rect GetRegionBoardRect(int divisionCount, int regionIndex) const;
  // Both are false for a region that has no such piece.
  bool AreAllEdgePiecesInRegionOnBoard(int divisionCount, int regionIndex) const;
  bool IsRegionComplete(int divisionCount, int regionIndex) const;
  // Never the current region; -1 when all others are complete.
  int GetNextIncompleteRegionClockwise(int divisionCount, int currentRegionIndex) const;
  int GetActiveRegionIndex() const { return activeRegionIndex; }
  // Turns region mode on, for later puzzles too: shows the region's silhouette and filters the loose pieces.
  void SetRegionBackgroundPreview(int divisionCount, int regionIndex);
  // Hides the loose pieces whose group has no piece in the region, and shows the others.
  void ShowOnlyRegionPiecesOnBoard(int divisionCount, int regionIndex);
  void ClearRegionMode();

  // ---- Dealing (PuzzlePreparation.cpp)

  // Joins the pieces of a fresh puzzle into blocks and puts these into the tray.
  void HandleBlockFitMode();

  // ---- Ripples (PuzzleRipples.cpp). Radii are in cells and speeds in cells a second.

  // Grows a circle from a point in the board's space. Each piece plays its animations of that type as it is reached.
  Routine CirclePiecesAnimationRoutine(Vec2 atLocation, PieceList toCheck, PuzzlePieceAnimationType type,
                                       float maxRadius, float speedMultiplier) const;
  // Only takes the time of such a circle, which here grows to twice the row count in the board's own units.
  Routine ConerCirclePiecesAnimationRoutine(float speedMultiplier) const;

protected:
  void OnAdded() override;

private:
  static constexpr int FreeSnapAllowance = 3;

  Routine SetUp();
  void StartGeometryJob();
  void GenerateMaskFromMesh();
  Rect GetTextureRect() const;
  Vec2Int BoardCells() const { return {puzzleData->columns, puzzleData->rows}; }

  void BuildParts();
  void CacheLayoutDefaults();
  void ReturnToPieceArea(const PieceList& group);
  void OnPicSaveClick() const;
  void OnPicShareClick() const;

  PuzzlePiece& InitPuzzlePiece() { return PuzzlePiece::Create(GetNode()); }
  void GeneratePuzzlePieces();
  void PreparePiece(PuzzlePiece& piece, int index);
  void DealNewGame();
  void HandleFinalTouchMode();
  void HandlePieceHunterMode();
  void ApplySavedGameData();
  void PlaceSilently(PuzzlePiece& piece);
  int FinalIndex() const { return imgPuzzleFinal->GetNode().SiblingIndex(); }

  float GetSnapTolerance(bool isLiveSnap) const;
  static bool IsEdgePieceOrCluster(PuzzlePiece& piece);
  bool CanSnapPieceToBoard(PuzzlePiece& piece, float snapTolerance) const;
  std::vector<AlignedNeighbors> CheckSurrounding(PuzzlePiece& target, float snapTolerance) const;
  void SnapGroupToBoard(PuzzlePiece& piece, bool pullNeighbors, float snapTolerance);
  bool JoinNeighbors(PuzzlePiece& piece, float snapTolerance);
  void TriggerSnapEffect(PuzzlePiece& snappedPiece, bool isBoardSnap);

  bool IsRegionFilterOn() const { return regionModeEnabled && enableRegionPieceFilter; }
  bool IsPieceRelatedToActiveRegion(PuzzlePiece& piece) const;
  bool AreAllPlaced(int divisionCount, int regionIndex, bool edgePiecesOnly) const;
  void GenerateRegionBackgroundPreview();
  void ApplyRegionPieceFilter();

  bool piecesRotationEnabled = false;
  bool freeSnapEnabled = false;
  bool shuffleOnInitialized = false;

  std::shared_ptr<const PuzzleData> puzzleData;
  TexturePtr puzzleTexture;
  Rect puzzleTextureRect;
  float puzzlePieceRectSize = 0.0f;
  std::shared_ptr<BasePictureItemViewData> curPictureItemViewData;
  std::optional<SavedGameData> savedGameData;
  std::int64_t curStartTime = 0;
  std::int64_t historyUsedTime = 0;
  int curUsedAutoSnapCount = 0;

  bool isActive = false;
  bool initialized = false;
  bool isAllCornerFinished = false;
  // Every piece ever made. The running puzzle uses the first ones, in the order of its cut.
  PieceList allPuzzlePieces;
  PieceList puzzlePieces;
  ClusterList clusters;
  PieceMasks masks;

  bool regionModeEnabled = false;
  int regionDivisionCount = Region::MaxDivisionCount;
  int activeRegionIndex = 0;
  RegionBackground regionBackground;

  std::optional<Vec2> defaultScrollRectOffsetMin;
  std::optional<Vec2> defaultPuzzleCenterPointOffsetMax;

  // These three exist only during a set-up. The workers are declared after the job, so they finish before it goes.
  std::optional<PuzzleMeshDataJob> textureToPuzzleJob;
  ParallelFor jobHandle;
  TaskHandle textureToPuzzleRoutine;
};

}  // namespace tesselko
