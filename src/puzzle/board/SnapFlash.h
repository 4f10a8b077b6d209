#pragma once

#include "engine/core/Task.h"
#include "puzzle/board/PuzzlePiece.h"

namespace tesselko {

// Brightens the pieces for a moment. However it ends they get their own materials back, except those that a later
// flash has taken over.
Routine SnapFlash(PieceList pieces);

}  // namespace tesselko
