/*
 * Checks rules that need no running board, mostly through tables of inputs and results: how a
 * board divides into regions, how fine the masks are, and how pieces are dealt for two game modes.
 * The random deals use fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include "cutter/PuzzleFactory.h"
#include "puzzle/board/Deals.h"
#include "puzzle/board/MaskQuality.h"
#include "puzzle/board/Region.h"

namespace tesselko {
namespace {

TEST(Region, BoundsAreNumberedFromTheTopLeft) {
  struct Case {
    int side, count, index;
    Region expected;
  };
  // Bounds include both ends, and y grows upwards. Eight regions on a side of 6 make four columns
  // of 1, 2, 1 and 2 cells in two rows, so index 5 is columns 1 to 2 of the lower row. Counts and
  // indices out of range are clamped, and a region keeps at least one cell even on a side of 2.
  const std::vector<Case> cases{
      {6, 8, 0, {{0, 3}, {0, 5}}}, {6, 8, 5, {{1, 0}, {2, 2}}},    {10, 8, 2, {{5, 5}, {6, 9}}},
      {6, 5, 4, {{2, 0}, {3, 2}}}, {10, 99, 99, {{7, 0}, {9, 4}}}, {6, -1, 3, {{0, 0}, {5, 5}}},
      {2, 8, 0, {{0, 1}, {0, 1}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Region::Of(Vec2Int(c.side), c.count, c.index), c.expected) << c.index << " of " << c.count;
  }
  // Four regions form a square, so from the top right the way leads to the bottom right, the
  // bottom left and the top left.
  EXPECT_EQ(Region::ClockwiseAfter(4, 1), (std::vector{3, 2, 0}));
  EXPECT_TRUE(Region::ClockwiseAfter(0, 0).empty());
}

TEST(MaskQuality, FollowsTheDeviceAndThePieceCount) {
  struct Case {
    MaskQuality::Device device;
    Vec2Int cells;
    int pixels;
  };
  constexpr MaskQuality::Device HighEnd{4096, 0, 4097};
  // The high-end device steps down by piece count: 99 pieces get 672 pixels, 100 get 480. The
  // other three results are 4096 divided by the longer side and rounded down, as 4096 / 10 gives
  // 409.
  const std::vector<Case> cases{
      {HighEnd, {9, 11}, 672},        {HighEnd, {10, 10}, 480},       {HighEnd, {12, 12}, 400},
      {HighEnd, {15, 15}, 336},       {{8192, 0, 4096}, {6, 6}, 682}, {{3072, 0, 8192}, {20, 20}, 204},
      {{0, 512, 8192}, {8, 10}, 409},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskQuality::For(c.device, c.cells).pixelResolution, c.pixels);
}

TEST(Deals, HuntedPiecesHideOnPlacedCellsAndOneCellAlwaysStaysFree) {
  Random random(7);
  struct Case {
    int missing;
    std::size_t hunted, cells;
  };
  // With 20 of 36 hunted only 16 cells are left to hide on, so cells are shared. At 36 or more one
  // piece stays placed.
  for (const Case& c : {Case{-1, 0, 0}, {4, 4, 4}, {20, 20, 16}, {36, 35, 1}, {99, 35, 1}}) {
    std::set<int> pieces;
    std::set<int> cells;
    for (const auto& hunted : Deals::PieceHunter(36, c.missing, random)) {
      pieces.insert(hunted.piece);
      cells.insert(hunted.hidingCell);
    }
    EXPECT_EQ(pieces.size(), c.hunted);
    EXPECT_EQ(cells.size(), c.cells);
    for (const int cell : cells) EXPECT_FALSE(pieces.contains(cell));
  }
}

TEST(Deals, BlocksAreConnectedAndShareNoPiece) {
  const PuzzleData cut = PuzzleFactory::FromEdgePresets(6, 8, {}, 0, "", "").value();
  Random random(3);
  for (int deal = 0; deal < 50; ++deal) {
    std::set<int> dealt;
    for (const Deals::Block& block : Deals::BlockFit(cut, random)) {
      EXPECT_GE(block.size(), 2u);
      for (auto piece = block.begin(); piece != block.end(); ++piece) {
        EXPECT_TRUE(dealt.insert(*piece).second);
        // A squared distance of 1 means side by side; a diagonal gives 2. As each piece after the
        // first touches an earlier one, the block is connected.
        const auto touches = [&](int other) { return SqrLength(cut.CellOf(other) - cut.CellOf(*piece)) == 1; };
        EXPECT_TRUE(piece == block.begin() || std::any_of(block.begin(), piece, touches));
      }
    }
    EXPECT_EQ(dealt.size(), cut.polygons.size());
  }
}

}  // namespace
}  // namespace tesselko
