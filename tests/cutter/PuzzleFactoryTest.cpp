/*
 * Pins down how puzzles are cut: the exact shapes a picture gets, where random special pieces may
 * go, how explicit rules shape sides, and the string hash. The expected values are literal, so a
 * change in the order or number of random draws shows up here.
 */
#include <gtest/gtest.h>

#include "cutter/CutCatalogue.h"
#include "cutter/PuzzleFactory.h"
#include "cutter/SpecialPieces.h"

namespace tesselko {
namespace {

class PuzzleFactoryTest : public testing::Test {
protected:
  const std::vector<PuzzleSettings> catalogue = CutCatalogue::Load();
};

// A saved game keeps no shapes. If this fails, games in progress come back cut differently.
TEST_F(PuzzleFactoryTest, ThePicturesCutNeverChanges) {
  const PuzzleData cut = PuzzleFactory::FromPuzzleSettings(catalogue[0], 0, "1001").value();
  std::string topSides;
  for (const Polygon& polygon : cut.polygons) {
    const Edge& top = polygon[Polygon::Top];
    // A flat top lies at y = 0.5. Its middle point above that gives '^', below it 'v', and the
    // last six signs are the top border.
    const float middle = top.points[top.points.size() / 2].position.y;
    topSides += middle > 0.51f ? '^' : middle < 0.49f ? 'v' : '-';
  }
  EXPECT_EQ(topSides, "vvvvv^^^vv^v^v^vvv^v^vvvvv^vv^------");

  const SpecialPuzzlePieceRule special = PuzzleFactory::BuildSpecialPieceRules(catalogue[5], 0, "1001").back();
  EXPECT_EQ(Vec2Int(special.x, special.y), Vec2Int(3, 3));
  EXPECT_NE(cut.polygons, PuzzleFactory::FromPuzzleSettings(catalogue[0], 0, "1002")->polygons);
  EXPECT_NE(cut.polygons, PuzzleFactory::FromPuzzleSettings(catalogue[0], 1, "1001")->polygons);
}

TEST_F(PuzzleFactoryTest, RandomSpecialPiecesKeepApartAndOffTheBorder) {
  const std::array<std::size_t, 6> counts{1, 1, 2, 3, 4, 7};
  ASSERT_EQ(catalogue.size(), counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) {
    for (int id = 0; id < 50; ++id) {
      const auto rules = PuzzleFactory::BuildSpecialPieceRules(catalogue[i], 0, std::to_string(id));
      ASSERT_EQ(rules.size(), counts[i]);
      for (const auto& rule : rules) {
        EXPECT_GT(std::min(rule.x, rule.y), 0);
        EXPECT_LT(std::max(rule.x, rule.y), catalogue[i].rows - 1);
        // Two rules clash when their cells touch, even diagonally, or when they use the same
        // shape: (2, 2) clashes with (3, 3), but not with (4, 2) unless the shapes match.
        const auto clashes = [&](const auto& other) {
          return (std::abs(other.x - rule.x) <= 1 && std::abs(other.y - rule.y) <= 1) || other.topEdge == rule.topEdge;
        };
        // Each rule clashes with itself, so a count of one means it clashes with no other.
        EXPECT_EQ(std::ranges::count_if(rules, clashes), 1);
      }
    }
  }
}

TEST_F(PuzzleFactoryTest, CandidateCells) {
  using PuzzleFactory::BuildRandomSpecialPieceCandidateLocations;
  EXPECT_EQ(BuildRandomSpecialPieceCandidateLocations(3, 3, {}), (std::vector<Vec2Int>{{1, 1}}));
  // A grid two cells wide has no inner cells, yet six of its ten qualify, as many as are not
  // corners.
  EXPECT_EQ(BuildRandomSpecialPieceCandidateLocations(2, 5, {}).size(), 6u);
  // The rule at the centre touches all nine inner cells, and border cells do not step in for them.
  EXPECT_TRUE(BuildRandomSpecialPieceCandidateLocations(5, 5, std::array{SpecialPuzzlePieceRule{2, 2}}).empty());
}

TEST_F(PuzzleFactoryTest, ARuleShapesOnlyItsOwnSidesAndTheirNeighbours) {
  const Edge tab = catalogue[0].edgeOptions[0];
  // Only the first top edge takes effect. Its left edge lacks the flag, the second rule repeats a
  // cell already ruled, and the third lies outside the grid.
  const std::vector<SpecialPuzzlePieceRule> rules{{.x = 1, .y = 1, .useTopEdge = true, .topEdge = tab, .leftEdge = tab},
                                                  {.x = 1, .y = 1, .useRightEdge = true, .rightEdge = tab},
                                                  {.x = 9, .y = 0, .useTopEdge = true, .topEdge = tab}};
  const PuzzleData cut = PuzzleFactory::FromEdgePresets(3, 4, {}, 0, "", "", rules).value();
  for (const Polygon& polygon : cut.polygons) {
    for (int side = 0; side < Polygon::EdgeCount; ++side) {
      const bool shaped = (polygon.location == Vec2Int(1, 1) && side == Polygon::Top) ||
                          (polygon.location == Vec2Int(1, 2) && side == Polygon::Bottom);
      // A plain side is a straight line of two points.
      EXPECT_EQ(polygon[side].points.size(), shaped ? tab.points.size() : 2);
    }
  }
  EXPECT_FALSE(PuzzleFactory::FromEdgePresets(0, 4, {}, 0, "", ""));
}

TEST(StableStringHash, RunsOverUtf16CodeUnits) {
  EXPECT_EQ(PuzzleFactory::StableStringHash(""), 0);
  // Each step is hash * 31 + unit, starting from 23, so "A" gives 23 * 31 + 65 = 778. Empty text
  // gives 0, not the start value.
  EXPECT_EQ(PuzzleFactory::StableStringHash("A"), 778);
  EXPECT_EQ(PuzzleFactory::StableStringHash("\u56FE"), 23 * 31 + 0x56FE);
  // A character beyond 16 bits adds its two surrogates, one step each.
  EXPECT_EQ(PuzzleFactory::StableStringHash("\U0001F9E9"), (23 * 31 + 0xD83E) * 31 + 0xDDE9);
}

}  // namespace
}  // namespace tesselko
