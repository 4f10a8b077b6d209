#pragma once

#include <functional>
#include <vector>

#include "cutter/Polygon.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "puzzle/board/PuzzlePieceRenderer.h"
#include "saves/SavedGameData.h"

namespace tesselko {

class Puzzle;
class PuzzlePiece;
class PuzzlePieceCluster;
class PuzzlePieceInteraction;

using PieceList = std::vector<Handle<PuzzlePiece>>;

// SaveFile stands for set-up, resume and reset, which want no feedback. Player includes the player's tools.
enum class PuzzlePieceEventOrigin { SaveFile = 0, Player = 1 };

// One piece on screen. It carries out the moves that the board, the tray and the drag handler decide on.
//
// Pieces are pooled: one that the board has made serves every later puzzle, so connections to its signals last.
// Its node is anchored to the bottom left corner of its parent, as tray slots are measured.
class PuzzlePiece : public PuzzlePieceRenderer {
public:
  using Event = Signal<PuzzlePiece&, PuzzlePieceEventOrigin>;

  static constexpr Seconds SnapAlignmentDuration = 0.2f;
  static constexpr Seconds DefaultScaleDuration = 0.25f;
  // Canvas units by which a loose piece's touch area reaches above it.
  static constexpr float TouchAreaTopExtension = 30.0f;
  // The width of the bevel, in percent of a mask cell.
  static constexpr float HighlightEffectSize = 2.5f;
  static constexpr Vec4 HighlightStrength{30.0f};

  // Raised as the move into the cell begins, and when an animated one ends.
  Event OnSnappedToPuzzleBoard;
  Event OnSnappedToPuzzleBoardAnimFinish;
  // Raised on joining a cluster, and when the piece's alignment move ends.
  Event OnSnappedToPuzzleCluster;
  Event OnSnappedToPuzzleClusterAnimFinish;
  // Raised before the turn shows.
  Event OnRotated;
  Signal<PuzzlePiece&> OnPuzzlePieceReset;

  // The piece can be touched while this takes raycasts.
  Handle<Image> touchArea;
  Handle<PuzzlePieceInteraction> puzzlePieceInteraction;
  // Kept by the tray.
  int indexInPieceList = 0;

  // The piece template (PuzzlePieceLayout.cpp): a blank piece with its drag handler, as the last child of `parent`.
  static PuzzlePiece& Create(Node& parent);
  // A lookalike for previews and demonstrations: this piece's picture, size and cell, in no cluster and in none of the
  // board's lists. It has no drag handler and takes no touches. The caller destroys its node.
  PuzzlePiece& CreateCopy(Node& parent) const;

  PuzzlePiece(RawImage& target, Node& rotationParent) : PuzzlePieceRenderer(&target), rotationParent(rotationParent) {}

  // ---- What it is

  Puzzle& GetPuzzle() const;
  const Polygon& GetPolygon() const { return polygon; }
  void SetPolygon(const Polygon& value) { polygon = value; }
  // Its own cell.
  Vec2Int Location() const { return polygon.location; }
  // The column from the left, and the row from the bottom.
  int IndexX() const { return index.x; }
  int IndexY() const { return index.y; }
  // True for the whole outer ring, not only its four corners.
  bool IsCorner() const { return isCorner; }

  PuzzlePieceState State() const { return state; }
  // Raises nothing.
  void SetState(PuzzlePieceState value);
  PuzzlePieceDirection Direction() const { return direction; }
  // Turns nothing: see RotateTo.
  void SetDirection(PuzzlePieceDirection value) { direction = value; }
  Node& RotationParent() const { return *rotationParent; }
  // The material last given to SetMaterial, whatever a flash shows meanwhile.
  const MaterialPtr& GetOriginalMaterial() const { return originalSharedMaterial; }

  // Null for a piece by itself.
  PuzzlePieceCluster* Cluster() const { return cluster; }
  // Only this side of the membership: see JoinCluster.
  void SetCluster(PuzzlePieceCluster* value);
  // Its cluster's pieces, or this piece alone.
  PieceList GetClusterPieces();
  // What stands for the piece in a tray slot or under a finger: its cluster's proxy if there is one, else its node.
  Node& ItemNode() const;

  // ---- Set-up

  void SetIndex(int x, int y, bool corner);
  void SetPuzzleObject(Puzzle& owner);
  // Also names the node after the cell.
  void SetPolygonData(const Polygon& value);
  // How much larger the touch area is while the piece lies loose.
  void SetTouchAreaScale(float scale);
  void SetMaterial(MaterialPtr material) override;
  // Has no effect: the board decides where a piece may lie (see CheckAndMoveToBounds).
  void SetRestrictionWorldRect(const Rect& /*worldRect*/) {}
  // The board, in world units.
  Rect PositionRestrictionWorldRect() const;
  // Upright and in state Tray. It neither moves nor leaves its cluster.
  void ResetToDefault();

  // ---- Snapping and joining

  // Places this piece alone, whatever its state, and leaves its cluster as it is.
  void SnapToBoard(PuzzlePieceEventOrigin eventOrigin, bool needAnim);
  // Places the piece with its cluster, each at sibling index `finalIndex`, and dissolves the cluster.
  void TrySnapClusterToBoard(int finalIndex);
  // Slides this piece's group into line with `target`, which is of another group, and makes one cluster of the two.
  // Nothing happens when `target` is placed.
  void ConnectTo(PuzzlePiece& target);
  // The alignment move of one piece, to a world point. It takes no touches on the way.
  void ConnectTweenMove(Vec2 targetPos, PuzzlePiece& target, PuzzlePieceEventOrigin eventOrigin);
  // Membership only: nothing moves.
  void JoinCluster(PuzzlePieceCluster& newCluster, PuzzlePieceEventOrigin eventOrigin);

  // ---- Moving

  // In world units. A piece in a cluster moves only through the cluster's proxy, and not at all without one.
  void Move(Vec2 offset);
  void MoveTo(Vec2 newPos) { Move(newPos - ItemNode().Position()); }
  // Slides a loose piece, with its cluster, back into the board area.
  void CheckAndMoveToBounds();
  // Jumps to the end of a running snap, alignment or slide.
  void FinishMove() { moveTween.Complete(); }
  // Ignored while the board has rotation off, unless forced.
  void RotateTo(PuzzlePieceDirection newDirection, bool forceRotation, PuzzlePieceEventOrigin eventOrigin);

  // Scales ItemNode(). It replaces a running scale tween, whose callback is dropped and whose elapsed time comes off
  // `duration`; it lasts at least 0.1 s. The callback ends with the piece, so it holds anything else by handle.
  void DoScaleTween(Vec2 targetScale, Seconds duration = DefaultScaleDuration, std::function<void()> callback = {});
  bool IsScaleTweening() const { return scaleTween.IsActive(); }
  void KillScaleTween() { scaleTween.Kill(); }

private:
  void ApplyTouchArea();
  void SetTouchable(bool touchable);
  void StopTweens();
  void MergeClusters(PuzzlePiece& target);

  Handle<Node> rotationParent;
  Handle<Puzzle> puzzle;
  Handle<PuzzlePieceCluster> cluster;
  Polygon polygon;
  Vec2Int index;
  bool isCorner = false;
  PuzzlePieceState state = PuzzlePieceState::Tray;
  PuzzlePieceDirection direction = PuzzlePieceDirection::Up;
  float overlayTouchAreaScale = 1.0f;
  MaterialPtr originalSharedMaterial;
  Tween moveTween;
  Tween scaleTween;
};

}  // namespace tesselko
