/*
 * Deals pieces for three game types as index lists and keeps no state, so the outcome depends only
 * on the arguments and the Random passed in. FinalTouch and PieceHunter split a shuffled list of
 * all indices. BlockFit grows blocks over the grid of cells and then joins leftover singles to
 * neighbouring blocks.
 */
#include "puzzle/board/Deals.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <queue>

namespace tesselko::Deals {
namespace {

constexpr int MinBlockPieces = 2;
constexpr int MaxBlockPieces = 8;
constexpr std::array<Vec2Int, 4> BlockFitNeighborOffsets{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

std::vector<int> Indices(int count) {
  std::vector<int> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

std::vector<int> Neighbors(const PuzzleData& data, int index) {
  std::vector<int> neighbors;
  for (const Vec2Int& offset : BlockFitNeighborOffsets) {
    const Vec2Int cell = data.CellOf(index) + offset;
    if (data.Contains(cell)) neighbors.push_back(data.IndexOf(cell));
  }
  return neighbors;
}

// Breadth first, so that blocks come out compact. One that is hemmed in stays smaller than asked.
Block GrowBlock(const PuzzleData& data, int start, int size, std::vector<bool>& taken) {
  Block block;
  std::queue<int> reached({start});
  for (; !reached.empty() && std::ssize(block) < size; reached.pop()) {
    const int index = reached.front();
    // A cell is queued by each neighbour that reaches it, so it can turn up again after it was
    // taken.
    if (taken[index]) continue;
    taken[index] = true;
    block.push_back(index);
    for (const int neighbor : Neighbors(data, index)) reached.push(neighbor);
  }
  return block;
}

std::vector<Block> BuildBlockFitClusters(const PuzzleData& data, Random& random, std::vector<int>& singles) {
  int remaining = static_cast<int>(data.polygons.size());
  std::vector<bool> taken(remaining);
  std::vector<int> starts = Indices(remaining);
  random.Shuffle(starts);

  std::vector<Block> blocks;
  for (const int start : starts) {
    if (taken[start]) continue;
    const int largest = std::min(MaxBlockPieces, remaining);
    // Range leaves out its upper end. With 5 pieces remaining the size is 2 to 5, and with 1 it is
    // 1.
    Block block = GrowBlock(data, start, random.Range(std::min(MinBlockPieces, largest), largest + 1), taken);
    remaining -= static_cast<int>(block.size());
    if (block.size() == 1) {
      singles.push_back(start);
    } else {
      blocks.push_back(std::move(block));
    }
  }
  return blocks;
}

void MergeSinglePiecesIntoAdjacentClusters(const PuzzleData& data, const std::vector<int>& singles,
                                           std::vector<Block>& blocks) {
  // These point into `blocks`, so that vector must not grow or be reordered while they are used;
  // the blocks themselves may grow.
  std::vector<Block*> owners(data.polygons.size());
  for (Block& block : blocks) {
    for (const int index : block) owners[index] = &block;
  }
  for (const int single : singles) {
    const std::vector<int> neighbors = Neighbors(data, single);
    const auto owned = std::ranges::find_if(neighbors, [&](int neighbor) { return owners[neighbor] != nullptr; });
    if (owned == neighbors.end()) continue;
    owners[single] = owners[*owned];
    // This may take a block beyond MaxBlockPieces.
    owners[single]->push_back(single);
  }
}

}  // namespace

std::vector<int> FinalTouch(int pieceCount, int missingPieces, Random& random) {
  std::vector<int> order = Indices(pieceCount);
  for (int i = 0; i < pieceCount; ++i) std::swap(order[i], order[random.Range(i, pieceCount)]);
  // The pieces cut off are the missing ones: 10 pieces with 3 missing leave 7.
  order.erase(order.begin(), order.begin() + Clamp(missingPieces, 0, pieceCount));
  return order;
}

std::vector<HuntedPiece> PieceHunter(int pieceCount, int missingPieces, Random& random) {
  std::vector<int> order = Indices(pieceCount);
  random.Shuffle(order);
  // At least one index stays behind the split, or there would be no cell to hide on and the modulo
  // below would divide by zero.
  const auto split = order.begin() + Clamp(missingPieces, 0, pieceCount - 1);
  std::sort(order.begin(), split);

  std::vector<int> freeCells(split, order.end());
  // Sorting first makes the shuffle independent of the order the earlier one left.
  std::ranges::sort(freeCells);
  random.Shuffle(freeCells);

  std::vector<HuntedPiece> hunted;
  for (auto piece = order.begin(); piece != split; ++piece) {
    // With 7 hidden pieces and 3 free cells, the 1st, 4th and 7th share a cell.
    hunted.push_back({*piece, freeCells[hunted.size() % freeCells.size()]});
  }
  return hunted;
}

std::vector<Block> BlockFit(const PuzzleData& data, Random& random) {
  std::vector<int> singles;
  std::vector<Block> blocks = BuildBlockFitClusters(data, random, singles);
  MergeSinglePiecesIntoAdjacentClusters(data, singles, blocks);
  return blocks;
}

}  // namespace tesselko::Deals
