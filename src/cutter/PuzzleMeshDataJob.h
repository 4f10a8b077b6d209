#pragma once

#include <memory>
#include <vector>

#include "cutter/PuzzleData.h"
#include "engine/core/Rect.h"
#include "engine/gfx/Mesh.h"

namespace tesselko {

// Turns a cut into what the board draws: for each piece a filled outline and its place in the picture and in the mask
// atlas.
//
// The atlas is a grid of mask cells, each a piece's cell with a margin all round for the tabs. "Mesh units" are cell
// units measured from its bottom left corner.
//
// Execute may run for different pieces on any threads at once. Read the results when all pieces are done.
class PuzzleMeshDataJob {
public:
  // How far outlines are widened, in cells, so that neighbours overlap and never gape.
  static constexpr float PolygonStrength = 0.001f;

  // Ready to run, as after Init.
  PuzzleMeshDataJob(std::shared_ptr<const PuzzleData> puzzleData, int maxPointsPerEdge, float puzzlePiecePadding);

  // Takes a cut, and drops the results of any earlier one. `puzzlePiecePaddingSize` is the margin of a mask cell, in
  // cells.
  void Init(std::shared_ptr<const PuzzleData> cut, float puzzlePiecePaddingSize);
  // Frees the cut and the results, as destruction does. The job has no pieces until the next Init.
  void Dispose();

  int PieceCount() const { return static_cast<int>(pieces.size()); }
  void Execute(int polygonIndex);

  // The box round the outline, as fractions of the whole atlas.
  Rect GetMaskRect(int polygonIndex) const;
  // The same box as fractions of the whole board.
  Rect GetTextureRect(int polygonIndex) const;
  // The same box in cells, from the bottom left corner of the piece's cell: tabs reach below 0 and above 1.
  Vec2 GetPolygonAnchorMin(int polygonIndex) const { return pieces[polygonIndex].anchorMin; }
  Vec2 GetPolygonAnchorMax(int polygonIndex) const { return pieces[polygonIndex].anchorMax; }

  // One widened outline, clockwise, in cells from the bottom left corner of the piece's cell.
  const Mesh& GetOutline(int polygonIndex) const { return pieces[polygonIndex].outline; }
  // The bottom left corner of a piece's cell, in mesh units.
  Vec2 GetCellOrigin(int polygonIndex) const;
  // All outlines, in mesh units.
  Mesh GetMesh() const;
  // The size of the atlas, in mesh units.
  Vec2 MeshSize() const { return PuzzleSize() * MaskCellSize(); }
  float MaskCellSize() const { return 1.0f + 2.0f * puzzlePiecePadding; }

private:
  struct Piece {
    Mesh outline;
    Vec2 anchorMin;
    Vec2 anchorMax;
  };

  Vec2 PuzzleSize() const { return Vec2(puzzleData->columns, puzzleData->rows); }
  Rect BoxAt(int polygonIndex, Vec2 cellOrigin, Vec2 whole) const;

  std::shared_ptr<const PuzzleData> puzzleData;
  int maxPointsPerEdge;
  float puzzlePiecePadding = 0;
  std::vector<Piece> pieces;
};

}  // namespace tesselko
