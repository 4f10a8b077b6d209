/*
 * Checks the outlines and triangles made from puzzle data, from one plain square to each catalogue
 * cut under twelve picture ids. RunJob() processes the pieces one after another, and the other
 * helpers measure the result: signed area, area covered by triangles, self-crossing, and agreement
 * of the curve that two neighbours share.
 */
#include <gtest/gtest.h>

#include "cutter/CutCatalogue.h"
#include "cutter/PuzzleFactory.h"
#include "cutter/PuzzleMeshDataJob.h"

namespace tesselko {
namespace {

constexpr int PointsPerEdge = 64;
constexpr float Margin = 0.25f;

PuzzleMeshDataJob RunJob(const PuzzleData& cut) {
  PuzzleMeshDataJob job(std::make_shared<PuzzleData>(cut), PointsPerEdge, Margin);
  // Each index must have been executed before its outline or rectangles are read.
  for (int index = 0; index < job.PieceCount(); ++index) job.Execute(index);
  return job;
}

// Positive for a clockwise outline.
float Area(std::span<const Vec2> outline) {
  float twice = 0;
  // The cross products sum to a negative number for a clockwise outline, hence the subtraction.
  // The unit square run clockwise gives -2, so an area of 1.
  for (std::size_t i = 0; i < outline.size(); ++i) twice -= Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

// Triangles that overlap or stick out would make this larger than the outline's area.
float CoveredArea(const Mesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return mesh.positions.at(mesh.indices[i + k]); };
    area += std::abs(Area(std::array{corner(0), corner(1), corner(2)}));
  }
  return area;
}

bool CrossesItself(std::span<const Vec2> outline) {
  const auto separates = [](Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
    // True when p and q lie on opposite sides of the line through a and b. The small threshold
    // keeps touching and rounding from counting as a crossing.
    return Cross(b - a, p - a) * Cross(b - a, q - a) < -1e-14f;
  };
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    // Starting at i + 2 skips the next segment, which shares a point with this one. The closing
    // segment also meets the first in a point, but there the product is zero.
    for (std::size_t k = i + 2; k < outline.size(); ++k) {
      const Vec2 p = outline[k];
      const Vec2 q = outline[(k + 1) % outline.size()];
      if (separates(outline[i], outline[i + 1], p, q) && separates(p, q, outline[i], outline[i + 1])) return true;
    }
  }
  return false;
}

void ExpectSameCurve(const Edge& mine, const Edge& theirs, Vec2 towardThem) {
  ASSERT_EQ(mine.points.size(), theirs.points.size());
  const std::size_t last = mine.points.size() - 2;
  for (std::size_t segment = 0; segment <= last; ++segment) {
    // Neighbours run their common side in opposite directions, so 0.3 into one segment matches 0.7
    // into its counterpart, counted from the other end.
    const Vec2 there = theirs.GetBezierPoint(last - segment, 0.7f) + towardThem;
    EXPECT_LT(glm::distance(mine.GetBezierPoint(segment, 0.3f), there), 1e-5f);
  }
}

TEST(Geometry, APlainSquare) {
  const PuzzleMeshDataJob job = RunJob(PuzzleFactory::FromEdgePresets(1, 1, {}, 0, "", "").value());
  const Mesh mesh = job.GetMesh();
  EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{3, 0, 1, 1, 2, 3}));
  ASSERT_EQ(mesh.positions.size(), 4u);
  // The margin puts the top left corner at (0.25, 1.25), and widening pushes it outward by 0.001
  // along the diagonal.
  EXPECT_LT(glm::distance(mesh.positions[0], Vec2(0.25f, 1.25f) + Normalized({-1, 1}) * 0.001f), 1e-6f);
  EXPECT_EQ(job.GetTextureRect(0), UnitRect);
  // The mask cell is 1 + 2 * 0.25 = 1.5 wide, so the piece starts at 0.25 / 1.5 and spans 1 / 1.5
  // of it.
  EXPECT_NEAR(job.GetMaskRect(0).x, 1 / 6.0f, 1e-6f);
  EXPECT_NEAR(job.GetMaskRect(0).height, 2 / 3.0f, 1e-6f);
}

// Within these limits no choice of sides can collide or leave the mask cell.
TEST(Geometry, EveryAuthoredEdgeKeepsToItsOwnGround) {
  const PuzzleSettings settings = CutCatalogue::Load().front();
  std::vector<Edge> edges = settings.edgeOptions;
  for (const auto& shape : settings.randomSpecialPieceShapes) {
    for (int side = 0; side < Polygon::EdgeCount; ++side) edges.push_back(*shape.TryGetEdge(side));
  }
  for (const Edge& edge : edges) {
    EXPECT_EQ(edge.points.front().position, Vec2(0, 0));
    EXPECT_EQ(edge.points.back().position, Vec2(1, 0));
    for (std::size_t segment = 0; segment + 1 < edge.points.size(); ++segment) {
      for (int step = 0; step < 20; ++step) {
        const Vec2 point = edge.GetBezierPoint(segment, static_cast<float>(step) / 20);
        // At x = 0.1 the limit is 0.08, and in the middle 0.24, just under the margin. Staying
        // below the corner's diagonal keeps adjacent sides apart.
        EXPECT_LE(std::abs(point.y), std::min({0.24f, 0.8f * point.x, 0.8f * (1 - point.x)}));
      }
    }
  }
}

TEST(Geometry, OutlinesAreSimpleMatchTheirNeighboursAndTriangulateToTheirArea) {
  for (const PuzzleSettings& settings : CutCatalogue::Load()) {
    for (int id = 1000; id < 1012; ++id) {
      SCOPED_TRACE(settings.id + " of picture " + std::to_string(id));
      const PuzzleData cut = PuzzleFactory::FromPuzzleSettings(settings, 0, std::to_string(id)).value();
      const PuzzleMeshDataJob job = RunJob(cut);
      float total = 0;
      for (int index = 0; index < job.PieceCount(); ++index) {
        const Mesh& outline = job.GetOutline(index);
        ASSERT_FALSE(CrossesItself(outline.positions)) << index;
        // Cutting a simple polygon of n corners into triangles takes n - 2 of them.
        ASSERT_EQ(outline.indices.size(), 3 * (outline.positions.size() - 2)) << index;
        ASSERT_NEAR(CoveredArea(outline), Area(outline.positions), 2e-3f) << index;
        total += Area(outline.positions);

        const Polygon& piece = cut.polygons[index];
        ASSERT_EQ(piece.location, cut.CellOf(index));
        if (piece.location.x + 1 < cut.columns) {
          ExpectSameCurve(piece[Polygon::Right], cut.polygons[index + 1][Polygon::Left], {1, 0});
        }
        if (piece.location.y + 1 < cut.rows) {
          ExpectSameCurve(piece[Polygon::Top], cut.polygons[index + cut.columns][Polygon::Bottom], {0, 1});
        }
      }
      // Widening makes neighbours overlap a little.
      EXPECT_NEAR(total / static_cast<float>(job.PieceCount()), 1.006f, 0.002f);
    }
  }
}

}  // namespace
}  // namespace tesselko
