#pragma once

#include "cutter/Edge.h"

// Operations on edges.
namespace tesselko::PuzzleTools {

// The straight base edge of a border side.
Edge FlatEdge();
void Move(Edge& edge, Vec2 offset);
// The same curve, run the other way.
void ReverseOrder(Edge& edge);
// Turns counter-clockwise about the origin.
void Rotate(Edge& edge, float degrees);

}  // namespace tesselko::PuzzleTools
