#pragma once

#include <array>
#include <vector>

#include "Tesselko.h"
#include "engine/core/Math.h"

// The order in which a new game's pieces are offered.
namespace tesselko::TrayDeal {

// The two pieces that the first-play tutorial shows being placed.
inline constexpr std::array<Vec2Int, 2> TutorialCells{Vec2Int{0, 0}, Vec2Int{1, 0}};

// Groups of five, each led by up to three border pieces so that there is always something to start on. The four
// corners come first among those; otherwise each kind keeps the order it is given in.
std::vector<Vec2Int> SortPiece(const std::vector<Vec2Int>& cells, Vec2Int boardSize);

// Moves the tutorial's pieces, those that are there, to the second and third place, or as near as a short tray allows.
void BringTutorialCellsForward(std::vector<Vec2Int>& order);

}  // namespace tesselko::TrayDeal
