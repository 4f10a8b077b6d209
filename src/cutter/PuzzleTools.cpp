/*
 * Builds the straight edge, and moves, turns and reverses edges in place while their measured
 * lengths stay valid.
 */
#include "cutter/PuzzleTools.h"

#include <algorithm>

namespace tesselko::PuzzleTools {

Edge FlatEdge() {
  return {.points = {{.position = {0.0f, 0.0f}}, {.position = {1.0f, 0.0f}}}, .segmentsLength = {1.0f}};
}

void Move(Edge& edge, Vec2 offset) {
  // Handles are relative to their point, so they stay as they are.
  for (BezierPoint& point : edge.points) point.position += offset;
}

void ReverseOrder(Edge& edge) {
  std::ranges::reverse(edge.points);
  // Keeps each length with its own segment.
  std::ranges::reverse(edge.segmentsLength);
  for (BezierPoint& point : edge.points) point.FlipControlPoints();
}

void Rotate(Edge& edge, float degrees) {
  for (BezierPoint& point : edge.points) point.Rotate(degrees);
}

}  // namespace tesselko::PuzzleTools
