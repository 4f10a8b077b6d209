#pragma once

#include <vector>

#include "Tesselko.h"
#include "engine/core/Rect.h"

namespace tesselko {

// Where `count` things sent from the tray land: on a near-square grid round the board's middle, the nearest point
// first. Points that would leave a piece hanging over the board's edge are pulled in, and may then coincide.
std::vector<Vec2> SendGrid(int count, const Rect& board, float pieceSize);

}  // namespace tesselko
