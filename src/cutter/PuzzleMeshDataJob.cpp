/*
 * Samples each piece's outline, then stores its bounding box and a slightly widened, triangulated
 * mesh. Init sizes the results, Execute fills one slot, and the getters place that slot in the
 * atlas or on the board. Execute writes only to its own slot, which is what lets pieces run in
 * parallel.
 */
#include "cutter/PuzzleMeshDataJob.h"

#include <utility>

#include "cutter/Outline.h"
#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"

namespace tesselko {

PuzzleMeshDataJob::PuzzleMeshDataJob(std::shared_ptr<const PuzzleData> puzzleData, int maxPointsPerEdge,
                                     float puzzlePiecePadding)
    : maxPointsPerEdge(maxPointsPerEdge) {
  Init(std::move(puzzleData), puzzlePiecePadding);
}

void PuzzleMeshDataJob::Init(std::shared_ptr<const PuzzleData> cut, float puzzlePiecePaddingSize) {
  puzzleData = std::move(cut);
  puzzlePiecePadding = puzzlePiecePaddingSize;
  pieces = std::vector<Piece>(puzzleData->polygons.size());
}

void PuzzleMeshDataJob::Dispose() {
  puzzleData = nullptr;
  // Assigning a fresh vector releases the storage, which clear() would keep.
  pieces = std::vector<Piece>();
}

void PuzzleMeshDataJob::Execute(int polygonIndex) {
  constexpr Vec2 CellCentre{0.5f, 0.5f};
  std::vector<Vec2> points = Outline::Sample(puzzleData->polygons[polygonIndex], maxPointsPerEdge);

  Piece& piece = pieces[polygonIndex];
  piece.anchorMin = piece.anchorMax = CellCentre;
  for (Vec2& point : points) {
    // Sides are measured from the cell's centre; from here on the points start at its bottom left
    // corner.
    point += CellCentre;
    piece.anchorMin = glm::min(piece.anchorMin, point);
    piece.anchorMax = glm::max(piece.anchorMax, point);
  }
  // Widen keeps the number and order of the points, so indices made from the unwidened ones fit.
  piece.outline = {Outline::Widen(points, PolygonStrength), Outline::Triangulate(points)};
}

Rect PuzzleMeshDataJob::GetMaskRect(int polygonIndex) const {
  return BoxAt(polygonIndex, GetCellOrigin(polygonIndex), MeshSize());
}

Rect PuzzleMeshDataJob::GetTextureRect(int polygonIndex) const {
  return BoxAt(polygonIndex, Vec2(puzzleData->CellOf(polygonIndex)), PuzzleSize());
}

Vec2 PuzzleMeshDataJob::GetCellOrigin(int polygonIndex) const {
  // With a padding of 0.25 a mask cell is 1.5 wide, so column 2 starts at 2 * 1.5 + 0.25 = 3.25.
  return Vec2(puzzleData->CellOf(polygonIndex)) * MaskCellSize() + puzzlePiecePadding;
}

Mesh PuzzleMeshDataJob::GetMesh() const {
  const Stopwatch stopwatch;
  Mesh mesh;
  for (int index = 0; index < PieceCount(); ++index) mesh.Append(GetOutline(index), GetCellOrigin(index));
  Log::Info("Mesh created in {}ms. Verts: {}", stopwatch.ElapsedMilliseconds(), mesh.positions.size());
  return mesh;
}

Rect PuzzleMeshDataJob::BoxAt(int polygonIndex, Vec2 cellOrigin, Vec2 whole) const {
  const Piece& piece = pieces[polygonIndex];
  return Rect::FromMinMax((cellOrigin + piece.anchorMin) / whole, (cellOrigin + piece.anchorMax) / whole);
}

}  // namespace tesselko
