#pragma once

#include <array>

#include "cutter/Edge.h"

namespace tesselko {

// The outline of one piece.
struct Polygon {
  // Indices of the sides, clockwise.
  static constexpr int Top = 0;
  static constexpr int Right = 1;
  static constexpr int Bottom = 2;
  static constexpr int Left = 3;
  static constexpr int EdgeCount = 4;

  // The piece's cell: x is the column from the left, y the row from the bottom.
  Vec2Int location;
  // Each side ends where the next begins.
  std::array<Edge, EdgeCount> edges;

  Edge& operator[](int side) { return edges[side]; }
  const Edge& operator[](int side) const { return edges[side]; }

  bool operator==(const Polygon&) const = default;
};

}  // namespace tesselko
