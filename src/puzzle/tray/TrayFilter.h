#pragma once

#include <optional>

#include "puzzle/tray/TrayList.h"

namespace tesselko {

// Narrows the tray to the border pieces, to one region's pieces, or both. A cluster shows when any of its pieces would.
// An item that comes back returns to the place it had.
class TrayFilter {
public:
  struct RegionChoice {
    int divisionCount = 0;
    int regionIndex = 0;
  };

  // Changing these moves nothing until ApplyTrayFilters.
  bool isSortCornerPieces = false;
  std::optional<RegionChoice> region;

  TrayFilter(const TrayParts& parts, TrayList& list) : parts(parts), list(list) {}

  void ApplyTrayFilters();
  // False for a piece that is not in the tray.
  bool ShouldShowTrayPiece(PuzzlePiece& piece) const;
  // Whether a piece that a filter has hidden is due back: the same test.
  bool IsBackNotConerPiecesParent(PuzzlePiece& piece) const { return ShouldShowTrayPiece(piece); }

private:
  const TrayParts& parts;
  TrayList& list;
};

}  // namespace tesselko
