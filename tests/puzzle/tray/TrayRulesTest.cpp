/*
 * Checks the tray's rules as plain calculations, without a scene or frames: the order in which
 * pieces are dealt, the slots of two rows, what a finger's movement means and how much a hint is
 * worth. The expected values lie close to either side of a limit where there is one, so a shifted
 * limit shows.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "puzzle/tray/TrayDeal.h"
#include "puzzle/tray/TrayGesture.h"
#include "puzzle/tray/TrayHint.h"
#include "puzzle/tray/TraySlots.h"

namespace tesselko {
namespace {

using Cells = std::vector<Vec2Int>;

TEST(TrayDeal, LeadsEachGroupOfFiveWithCornersAndThenEdges) {
  Cells cells;
  for (int index = 0; index < 36; ++index) cells.emplace_back(index % 6, index / 6);
  std::string kinds;
  // The sum is 0 for an inner cell, 1 for an edge and 2 for a corner, and picks the letter. On a
  // side of six, 0 and 5 are the border.
  for (const Vec2Int& cell : TrayDeal::SortPiece(cells, {6, 6})) kinds += ".eC"[(cell.x % 5 == 0) + (cell.y % 5 == 0)];
  // Three border pieces and two inner ones to a group. After 30 pieces just two edges are left,
  // and the last six end with four inner ones.
  EXPECT_EQ(kinds, "CCC..Cee..eee..eee..eee..eee..ee....");
}

TEST(TrayDeal, BringsTheTutorialPiecesForwardInATrayOfAnyLength) {
  const Vec2Int a{0, 0};
  const Vec2Int b{1, 0};
  const Vec2Int x{4, 4};
  const Vec2Int y{3, 3};
  // Cell a goes to the second place and b to the third, behind some other piece; with fewer items
  // they move up.
  const std::vector<std::pair<Cells, Cells>> cases{
      {{b, x, y, a}, {x, a, b, y}}, {{x, y, b}, {x, b, y}}, {{b, a}, {a, b}}, {{b}, {b}}, {{}, {}}};
  // Copied, because the order is changed in place.
  for (auto [order, expected] : cases) {
    TrayDeal::BringTutorialCellsForward(order);
    EXPECT_EQ(order, expected);
  }
}

TEST(TraySlots, RebalancingLetsAtMostOneItemChangeRowAndKeepsTheOthersNearTheirColumn) {
  const TraySlots slots{.isDoubleRow = true};
  const auto check = [&](std::vector<int> items, std::optional<TraySlots::Move> move, int oldTotal) {
    // Items carry their old index, and a new one carries -1. So -1 also serves when nothing moves.
    const int moved = move ? items.at(move->from) : -1;
    if (move) {
      items.erase(items.begin() + move->from);
      // The target counts places in the list from which the item has already been taken out.
      items.insert(items.begin() + move->to, moved);
    }
    for (int index = 0; index < std::ssize(items); ++index) {
      if (items[index] == moved || items[index] < 0) continue;
      // Old index with old total, against new index with new total: the same index can mean
      // another row once the total changes.
      const auto before = slots.GetRowCol(items[index], oldTotal);
      const auto after = slots.GetRowCol(index, static_cast<int>(items.size()));
      EXPECT_EQ(after.row, before.row);
      EXPECT_LE(std::abs(after.column - before.column), 1);
    }
  };

  for (int total = 1; total <= 8; ++total) {
    for (int index = 0; index <= total; ++index) {
      SCOPED_TRACE(testing::Message() << index << " of " << total);
      std::vector<int> items(total);
      std::iota(items.begin(), items.end(), 0);
      std::vector<int> more = items;
      more.insert(more.begin() + index, -1);
      // An insertion is given the total after it, a removal the total before it.
      check(more, slots.ReorderAfterInsert(index, total + 1), total);
      // An item can be added behind the last one, but there is none to remove there.
      if (index == total) continue;
      items.erase(items.begin() + index);
      check(items, slots.ReorderAfterRemove(index, total), total);
    }
  }
}

TEST(TrayGesture, IsDecidedByTheFirstClearMovement) {
  using enum TrayGestureState;
  // Short or downward travel decides nothing. Sideways by 10, a rise of 9.6 lifts the piece and
  // one of 9 scrolls, though the piece still follows the finger.
  const std::vector<std::tuple<Vec2, TrayGestureState, bool>> cases{{{2, 2}, Pending, false},
                                                                    {{0, -10}, Pending, false},
                                                                    {{10, 9.6f}, PieceDrag, true},
                                                                    {{10, 9}, HorizontalScroll, true},
                                                                    {{-10, -2}, HorizontalScroll, false}};
  for (const auto& [travel, state, follows] : cases) {
    // A decision stays with its gesture, so each case needs a fresh one.
    TrayGesture gesture;
    gesture.Advance(travel, /*pastLiftLine=*/false);
    EXPECT_EQ(gesture.State(), state);
    EXPECT_EQ(gesture.PieceFollowsFinger(), follows);
  }
}

TEST(TrayHint, IsWorthMorePiecesTheMoreAreLeft) {
  for (const auto& [unplaced, worth] :
       {std::pair{0, 0}, {1, 1}, {2, 2}, {59, 2}, {60, 3}, {199, 6}, {200, 7}, {400, 7}}) {
    EXPECT_EQ(TrayHint::GetAutoSnapCount(unplaced), worth) << unplaced;
  }
}

}  // namespace
}  // namespace tesselko
