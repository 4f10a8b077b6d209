/*
 * Works out a puzzle's progress from the states of its pieces and its border checks.
 */
#include "screens/game/BoardProgress.h"

#include <algorithm>

#include "puzzle/board/Puzzle.h"

namespace tesselko {

BoardProgress BoardProgress::Of(const Puzzle& puzzle) {
  if (puzzle.PuzzlePieces().empty()) return {};
  const auto placed = std::ranges::count(puzzle.PuzzlePieces(), PuzzlePieceState::Board,
                                         [](const PuzzlePiece* piece) { return piece->State(); });
  // Multiplying before the integer division keeps the fraction: 199 of 200 pieces give 19900 / 200
  // = 99.
  return {.percent = static_cast<int>(100 * placed / puzzle.GetPiecesCount()),
          .hasWholeSide = puzzle.IsAnySideAllCornerPiecesOnBoard(),
          .hasWholeBorder = puzzle.IsAllCornerPiecesOnBoard()};
}

}  // namespace tesselko
