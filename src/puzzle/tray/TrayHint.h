#pragma once

#include <algorithm>

#include "engine/core/Future.h"
#include "puzzle/tray/TrayDrags.h"

namespace tesselko {

// The hint tool: flies a few pieces that can be placed onto their cells, from the tray first and then from the board.
// It leaves alone whatever a finger holds, and stops when the puzzle is cleared.
class TrayHint : public Trackable {
public:
  TrayHint(const TrayParts& parts, TrayList& list, const TrayDrags& drags);

  Future<bool> AutoSnapToBoard();
  // Whether the piece is on its way to its cell.
  bool Carries(const PuzzlePiece& piece) const {
    return std::ranges::count(inFlight, &piece, &Handle<PuzzlePiece>::Get) > 0;
  }
  // The pieces that one hint is worth. A cluster goes whole, also when it is worth more.
  static int GetAutoSnapCount(int unplacedCount);

private:
  Routine PlacePieces(int allowance, Future<bool> result);
  // With its cluster, if it has one.
  Routine SetPieceToBoard(Handle<PuzzlePiece> piece);
  PieceList GetCanSnapPieces() const;

  const TrayParts& parts;
  TrayList& list;
  const TrayDrags& drags;
  PieceList inFlight;
  TaskScope tasks;
};

}  // namespace tesselko
