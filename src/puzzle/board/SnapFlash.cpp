/*
 * Fades a flash in and out on a set of pieces by swapping their materials for clones and ramping
 * `_FlashAmount` on those. A guard puts the original materials back when the routine ends or is
 * dropped part-way.
 */
#include "puzzle/board/SnapFlash.h"

#include <map>

#include "engine/core/ScopeExit.h"
#include "engine/core/Wait.h"

namespace tesselko {
namespace {

constexpr float PeakAmount = 0.35f;
constexpr Seconds RiseTime = 0.15f;
constexpr Seconds FallTime = 0.25f;

// The flashing copy of each piece material. Pieces that shared a material go on being drawn together.
using FlashCopies = std::map<MaterialPtr, MaterialPtr>;

// Stops just short of `to`, as a value is written only while `time` is below `duration`. The next
// ramp, or the restored material, covers the rest.
Routine Ramp(FlashCopies copies, float from, float to, Seconds duration) {
  for (Seconds time = 0; time < duration; time += Time::Delta()) {
    for (const auto& [original, copy] : copies) copy->SetFloat("_FlashAmount", Lerp(from, to, time / duration));
    co_await NextFrame();
  }
}

}  // namespace

Routine SnapFlash(PieceList pieces) {
  FlashCopies copies;
  for (PuzzlePiece* piece : pieces) {
    const MaterialPtr& original = piece->GetOriginalMaterial();
    if (!original) continue;
    MaterialPtr& copy = copies[original];
    if (!copy) copy = original->Clone();
    piece->RenderTarget().SetMaterial(copy);
  }

  // Declared after `copies`, so it runs while they still exist.
  const ScopeExit restore([&] {
    for (PuzzlePiece* piece : pieces) {
      // A later flash has put its own clone on the piece, which does not equal the one made here,
      // so that piece is left alone.
      if (piece && piece->RenderTarget().GetMaterial() == copies[piece->GetOriginalMaterial()]) {
        piece->RenderTarget().SetMaterial(piece->GetOriginalMaterial());
      }
    }
  });
  co_await Ramp(copies, 0, PeakAmount, RiseTime);
  co_await Ramp(copies, PeakAmount, 0, FallTime);
}

}  // namespace tesselko
