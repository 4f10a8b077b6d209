/*
 * Adds randomly placed special pieces to the authored ones, with the same outcome for the same
 * settings, seed and puzzle id. The seed and both ids are hashed into one number that starts a
 * SubtractiveRandom, which then draws a cell and a shape in turn. Both lists shrink after a draw,
 * and that alone keeps the random pieces apart and their shapes distinct.
 */
#include "cutter/SpecialPieces.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "cutter/SubtractiveRandom.h"

namespace tesselko::PuzzleFactory {
namespace {

// Takes one code point off the front. A byte that begins no sequence stands for itself.
std::uint32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  // The leading one bits of a UTF-8 lead byte give the length of its sequence: 0xE2 is 11100010,
  // so 3. ASCII gives 0 and a continuation byte 1.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length < 2 || length > 4 || length > text.size()) {
    text.remove_prefix(1);
    return lead;
  }
  std::uint32_t codePoint = lead & (0x7Fu >> length);
  for (const char byte : text.substr(1, length - 1)) codePoint = codePoint << 6 | (byte & 0x3Fu);
  text.remove_prefix(length);
  return codePoint;
}

// Works in unsigned arithmetic, where overflow wraps. Mixing in another order would move the
// random pieces of a resumed game.
std::int32_t BuildRandomSpecialPieceSeed(int seed, std::string_view settingsId, std::string_view puzzleId) {
  constexpr std::uint32_t Multiplier = 397;
  constexpr std::uint32_t Salt = 0x5f3759df;
  std::uint32_t hash = static_cast<std::uint32_t>(seed) * Multiplier;
  hash = (hash ^ static_cast<std::uint32_t>(StableStringHash(settingsId))) * Multiplier;
  hash = (hash ^ static_cast<std::uint32_t>(StableStringHash(puzzleId))) * Multiplier;
  return static_cast<std::int32_t>(hash ^ Salt);
}

// Takes out the chosen cell itself as well as its neighbours, diagonal ones included.
void RemoveNeighbourCandidateLocations(std::vector<Vec2Int>& candidates, Vec2Int chosen) {
  std::erase_if(candidates,
                [&](Vec2Int cell) { return std::abs(cell.x - chosen.x) <= 1 && std::abs(cell.y - chosen.y) <= 1; });
}

SpecialPuzzlePieceRule CloneSpecialPieceRule(SpecialPuzzlePieceRule shape, Vec2Int cell) {
  shape.x = cell.x;
  shape.y = cell.y;
  return shape;
}

}  // namespace

std::vector<SpecialPuzzlePieceRule> BuildSpecialPieceRules(const PuzzleSettings& settings, int seed,
                                                           std::string_view puzzleId) {
  std::vector<SpecialPuzzlePieceRule> rules = settings.specialPieceRules;
  if (!settings.enableRandomSpecialPieces) return rules;

  std::vector<Vec2Int> candidates = BuildRandomSpecialPieceCandidateLocations(settings.rows, settings.columns, rules);
  std::vector<SpecialPuzzlePieceRule> shapes = settings.randomSpecialPieceShapes;
  SubtractiveRandom random(BuildRandomSpecialPieceSeed(seed, settings.id, puzzleId));
  const int interval = std::max(1, settings.randomSpecialPieceInterval);
  // Rounds up: 24 cells with an interval of 10 give 23 / 10 + 1 = 3 picks. Fewer are made when
  // cells or shapes run out first.
  const int picks = (settings.rows * settings.columns - 1) / interval + 1;
  for (int pick = 0; pick < picks && !candidates.empty() && !shapes.empty(); ++pick) {
    // The draw is an index, so the row-by-row order of the candidates shapes the result, as does
    // drawing the cell before the shape.
    const Vec2Int cell = candidates[random.Next(static_cast<int>(candidates.size()))];
    RemoveNeighbourCandidateLocations(candidates, cell);
    const auto shape = shapes.begin() + random.Next(static_cast<int>(shapes.size()));
    // Copied before the erase, which invalidates the iterator.
    rules.push_back(CloneSpecialPieceRule(*shape, cell));
    shapes.erase(shape);
  }
  return rules;
}

std::vector<Vec2Int> BuildRandomSpecialPieceCandidateLocations(int rows, int columns,
                                                               std::span<const SpecialPuzzlePieceRule> rules) {
  // A 3 by 3 grid keeps just its middle cell; a side of 2 or less is used whole.
  const Vec2Int inset{columns > 2 ? 1 : 0, rows > 2 ? 1 : 0};
  std::vector<Vec2Int> candidates;
  for (int y = inset.y; y < rows - inset.y; ++y) {
    for (int x = inset.x; x < columns - inset.x; ++x) candidates.emplace_back(x, y);
  }
  for (const SpecialPuzzlePieceRule& rule : rules) RemoveNeighbourCandidateLocations(candidates, {rule.x, rule.y});
  return candidates;
}

std::int32_t StableStringHash(std::string_view text) {
  constexpr std::uint32_t FirstSupplementary = 0x10000;
  if (text.empty()) return 0;
  std::uint32_t hash = 23;
  const auto add = [&hash](std::uint32_t unit) { hash = hash * 31 + unit; };
  while (!text.empty()) {
    const std::uint32_t codePoint = TakeCodePoint(text);
    if (codePoint < FirstSupplementary) {
      add(codePoint);
    } else {
      // A surrogate pair: U+1F600 adds 0xD83D, then 0xDE00.
      add(0xD800 + ((codePoint - FirstSupplementary) >> 10));
      add(0xDC00 + (codePoint & 0x3FF));
    }
  }
  return static_cast<std::int32_t>(hash);
}

}  // namespace tesselko::PuzzleFactory
