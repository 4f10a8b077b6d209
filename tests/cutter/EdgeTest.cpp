/*
 * Checks curves and mask softening on small cases worked out by hand: an edge laid through knots,
 * its reversal, mirrored handles and a tiny texture.
 */
#include <gtest/gtest.h>

#include "cutter/DiluteJob.h"
#include "cutter/Edge.h"
#include "cutter/EdgeKnots.h"
#include "cutter/PuzzleTools.h"

namespace tesselko {
namespace {

TEST(Edge, KnotsOnACircleGiveItsArc) {
  // The headings fit a half circle of radius 0.5 around (0.5, 0), whose length is Pi / 2.
  const Edge arc = EdgeThrough(std::vector<EdgeKnot>{{{0, 0}, 90}, {{0.5f, 0.5f}, 0}, {{1, 0}, -90}});
  EXPECT_NEAR(arc.TotalLength(), Pi / 2, 1e-3f);
  EXPECT_NEAR(glm::distance(arc.GetBezierPoint(1, 0.3f), Vec2(0.5f, 0)), 0.5f, 1e-3f);
}

TEST(Edge, ReversedIsTheSameCurveRunBackward) {
  const Edge edge = EdgeThrough(std::vector<EdgeKnot>{{{0, 0}, 0}, {{0.2f, 0.2f}, 40}, {{1, 0}, -10}});
  Edge reversed = edge;
  PuzzleTools::ReverseOrder(reversed);
  // With two segments, a quarter into the reversed first is three quarters into the original
  // second.
  EXPECT_LT(glm::distance(reversed.GetBezierPoint(0, 0.25f), edge.GetBezierPoint(1, 0.75f)), 1e-6f);
  EXPECT_EQ(reversed.segmentsLength[0], edge.segmentsLength[1]);
}

TEST(Edge, OnlyAContinuousPointMirrorsItsHandles) {
  BezierPoint point;
  point.SetLeftControlPoint({0.2f, 0.1f});
  EXPECT_EQ(point.rightControlPoint, Vec2());
  point.mode = BezierPointMode::Continuous;
  point.SetRightControlPoint({0.3f, 0.1f});
  EXPECT_EQ(point.leftControlPoint, Vec2(-0.3f, -0.1f));
}

TEST(DiluteJob, SoftensInwardOnly) {
  DiluteJob job{.input = {255, 255, 255, 0, 0, 255, 255, 255, 0, 255, 255, 255, 255, 0, 0}, .textureSize = {5, 3}};
  job.Init();
  job.Execute();
  // Pixels outside the texture count as empty, so only the block's centre stays at 255.
  EXPECT_EQ(job.output, (std::vector<std::uint8_t>{95, 159, 95, 0, 0, 159, 255, 159, 0, 0, 95, 159, 95, 0, 0}));
}

}  // namespace
}  // namespace tesselko
