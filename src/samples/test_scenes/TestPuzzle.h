/*
 * Starts a puzzle from a settings object and a picture, and confines a puzzle's pieces to the
 * rectangle of a node.
 */
#pragma once

#include "cutter/PuzzleFactory.h"
#include "framework/repositories/ContentAssets.h"
#include "puzzle/board/Puzzle.h"

namespace tesselko {

// A new game whose cut depends on the settings alone.
inline void StartTestPuzzle(Puzzle& puzzle, const PuzzleSettingsObject& settings, TexturePtr picture) {
  constexpr float PieceSize = 100;
  puzzle.Initialize(PuzzleFactory::FromPuzzleSettings(settings.puzzleSettings, 0, "").value(), std::move(picture),
                    nullptr, PieceSize);
}

// Reaches only the pieces that exist at the call, so it belongs after the puzzle's initialization.
inline void RestrictPiecesTo(const Node& area, const Puzzle& puzzle) {
  for (PuzzlePiece* piece : puzzle.PuzzlePieces()) piece->SetRestrictionWorldRect(area.WorldRect());
}

}  // namespace tesselko
