#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Button.h"
#include "puzzle/board/PuzzlePieceCluster.h"

namespace tesselko {

class SelectPuzzlePieceRenderer;

// One entry of the tray on the select-pieces sheet: a piece, or a cluster shrunk to a piece's room. A tap picks it.
class SelectPuzzleItem : public Component {
public:
  Signal<SelectPuzzleItem&, bool> OnSelectedChanged;

  // Set before it wakes. The first holds the pictures of the pieces; the second shows while the item is picked.
  Handle<Node> pieceRoot;
  Handle<Node> selectObj;
  Handle<Button> clickBtn;

  // Shows those of the pieces that are in the tray, and is not picked. A `displaySize` above 0 is the side of the item
  // and of its preview; otherwise the preview is as wide as pieceRoot was at first.
  void InitializeFromPuzzlePieces(const PieceList& sources, float displaySize, const MaterialPtr& material = nullptr);
  void InitializeFromPuzzlePiece(PuzzlePiece& piece, float displaySize, const MaterialPtr& material = nullptr) {
    InitializeFromPuzzlePieces({piece}, displaySize, material);
  }
  // Does nothing for null or an empty cluster.
  void InitializeFromPuzzleCluster(const PuzzlePieceCluster* cluster, float displaySize,
                                   const MaterialPtr& material = nullptr);

  const PieceList& SourcePieces() const { return sourcePieces; }
  // The first, or null.
  PuzzlePiece* SourcePiece() const { return sourcePieces.empty() ? nullptr : sourcePieces.front().Get(); }
  // Those that have not left the tray since.
  PieceList PiecesInTray() const;
  bool IsCluster() const { return sourcePieces.size() > 1; }
  const Polygon& GetPolygon() const { return polygon; }

  bool IsSelected() const { return isSelected; }
  void SetSelected(bool selected, bool notify);
  void ToggleSelected() { SetSelected(!isSelected, true); }
  void OnClickButtonClicked() { ToggleSelected(); }

  // Measured at the first call; `fallback` serves when pieceRoot has no width.
  float GetDefaultPieceRootDisplaySize(float fallback);

protected:
  void Awake() override;

private:
  void LayoutSourcePieces(float displaySize, const MaterialPtr& material);
  SelectPuzzlePieceRenderer& CreateRenderer();

  std::vector<Handle<SelectPuzzlePieceRenderer>> rendererPool;
  PieceList sourcePieces;
  Polygon polygon;
  std::optional<float> defaultPieceRootDisplaySize;
  bool isSelected = false;
};

}  // namespace tesselko
