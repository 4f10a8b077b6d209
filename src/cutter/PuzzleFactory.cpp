/*
 * Cuts a grid into pieces by giving each side of each cell an edge, one side at a time. OrderSides
 * fixes the order, and CutSide picks the edge: a special one, the straight one at the border, a
 * copy of the neighbour's side if that is already cut, or else a random preset. An edge without
 * points marks a side still to be cut. Order and presets are drawn from one generator seeded here,
 * so changing the order or number of draws changes the cut that a seed gives.
 */
#include "cutter/PuzzleFactory.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include "cutter/PuzzleTools.h"
#include "cutter/SpecialPieces.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Stopwatch.h"

namespace tesselko::PuzzleFactory {
namespace {

// One base edge as it lies on each side of a cell.
using EdgeRotations = std::array<Edge, Polygon::EdgeCount>;

// One side of one cell, waiting for its turn.
struct Side {
  Vec2Int cell;
  int index = 0;
  // Points into the caller's rules, which must outlive the sides.
  const Edge* special = nullptr;
  float turn = 0.0f;
};

Vec2Int DirectionFromEdgeIndex(int side) {
  constexpr std::array<Vec2Int, Polygon::EdgeCount> Directions{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
  return Directions[side];
}

int EdgeIndexInversed(int side) {
  return (side + 2) % Polygon::EdgeCount;
}

// The move lays the edge on top of a cell centred on the origin, from (-0.5, 0.5) to (0.5, 0.5).
// Turned by -90 degrees it becomes the right side, from (0.5, 0.5) to (0.5, -0.5). Neither step
// changes the segment lengths.
EdgeRotations BuildEdgeRotations(Edge edge) {
  PuzzleTools::Move(edge, {-0.5f, 0.5f});
  EdgeRotations rotations;
  for (int side = 0; side < Polygon::EdgeCount; ++side) {
    rotations[side] = edge;
    PuzzleTools::Rotate(rotations[side], -90.0f * static_cast<float>(side));
  }
  return rotations;
}

// The first rule for a cell decides, even when it has nothing to say about this side.
const Edge* TryGetSpecialEdge(Vec2Int cell, int side, std::span<const SpecialPuzzlePieceRule> rules) {
  const auto rule = std::ranges::find_if(rules, [&](const auto& each) { return Vec2Int(each.x, each.y) == cell; });
  const Edge* edge = rule == rules.end() ? nullptr : rule->TryGetEdge(side);
  return edge && edge->IsDrawable() ? edge : nullptr;
}

// Special sides come first, so that their neighbours copy them; the rest follow in random order.
std::vector<Side> OrderSides(const PuzzleData& data, std::span<const SpecialPuzzlePieceRule> rules, Random& random) {
  std::vector<Side> sides;
  sides.reserve(data.polygons.size() * Polygon::EdgeCount);
  for (const Polygon& polygon : data.polygons) {
    for (int index = 0; index < Polygon::EdgeCount; ++index) {
      sides.push_back({polygon.location, index, TryGetSpecialEdge(polygon.location, index, rules), random.Value()});
    }
  }
  // False sorts before true, which puts special sides first. Cell and index break ties, so equal
  // turns still give one fixed order.
  std::ranges::sort(sides, {}, [](const Side& side) {
    return std::tuple(side.special == nullptr, side.turn, side.cell.y, side.cell.x, side.index);
  });
  return sides;
}

Edge CutSide(const Side& side, const PuzzleData& data, const EdgeRotations& flat,
             std::span<const EdgeRotations> presets, Random& random) {
  if (side.special) {
    // Measured anew on a copy, so the rule's edge needs only its points.
    Edge edge = *side.special;
    edge.UpdateLength();
    return BuildEdgeRotations(std::move(edge))[side.index];
  }

  const Vec2Int direction = DirectionFromEdgeIndex(side.index);
  if (!data.Contains(side.cell + direction)) return flat[side.index];

  Edge shared = data.polygons[data.IndexOf(side.cell + direction)][EdgeIndexInversed(side.index)];
  if (shared.points.empty()) return presets[random.Range(0, static_cast<int>(presets.size()))][side.index];

  // The neighbour measures from its own centre: the left side of the cell to the right lies at x =
  // -0.5 there and at 0.5 here. Both outlines run clockwise, so the shared side must also be
  // reversed.
  PuzzleTools::Move(shared, Vec2(direction));
  PuzzleTools::ReverseOrder(shared);
  return shared;
}

}  // namespace

std::optional<PuzzleData> FromPuzzleSettings(const PuzzleSettings& puzzleSettings, int seed, std::string puzzleId) {
  // Must come before puzzleId is moved from below.
  const auto rules = BuildSpecialPieceRules(puzzleSettings, seed, puzzleId);
  return FromEdgePresets(puzzleSettings.rows, puzzleSettings.columns, puzzleSettings.edgeOptions, seed,
                         std::move(puzzleId), puzzleSettings.id, rules);
}

std::optional<PuzzleData> FromEdgePresets(int rows, int columns, std::span<const Edge> edges, int seed,
                                          std::string puzzleId, std::string settingsId,
                                          std::span<const SpecialPuzzlePieceRule> specialPieceRules) {
  if (rows <= 0 || columns <= 0) return std::nullopt;
  const Stopwatch stopwatch;

  const EdgeRotations flat = BuildEdgeRotations(PuzzleTools::FlatEdge());
  std::vector<EdgeRotations> presets;
  for (const Edge& edge : edges) presets.push_back(BuildEdgeRotations(edge));
  // CutSide draws from this list, so it must not be empty.
  if (presets.empty()) presets.push_back(flat);

  PuzzleData data{
      .rows = rows, .columns = columns, .puzzleId = std::move(puzzleId), .settingsId = std::move(settingsId)};
  for (int index = 0; index < rows * columns; ++index) data.polygons.push_back({.location = data.CellOf(index)});

  Random random(static_cast<std::uint32_t>(seed));
  for (const Side& side : OrderSides(data, specialPieceRules, random)) {
    data.polygons[data.IndexOf(side.cell)][side.index] = CutSide(side, data, flat, presets, random);
  }

  Log::Info("Generated puzzle data from settings in {} ms", stopwatch.ElapsedMilliseconds());
  return data;
}

}  // namespace tesselko::PuzzleFactory
