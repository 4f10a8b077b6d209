#pragma once

#include "puzzle/board/PuzzlePiece.h"

// A piece and its cluster, if it has one, handled as one item.
namespace tesselko::PieceGroup {

void SetState(PuzzlePiece& piece, PuzzlePieceState state);
// The scale of its ItemNode() at which the pieces are as large as those of the node's parent.
float FullScale(const PuzzlePiece& piece);
// Ends what is still moving or scaling it. A snap test that was waiting for the scale is dropped.
void Halt(PuzzlePiece& piece);
// Gives a cluster its proxy, or takes it away. Nothing moves on screen.
void Pack(PuzzlePiece& piece);
void Unpack(PuzzlePiece& piece);

}  // namespace tesselko::PieceGroup
