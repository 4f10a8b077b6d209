/*
 * Measures what a steady drag of a joined pair costs on a board of 400 pieces, in allocations and
 * in draw calls. The global allocation functions are replaced by ones that count, and the test
 * compares the count before and after some frames of dragging and drawing.
 */
#include <cstdlib>
#include <new>

#include "engine/gfx/Graphics.h"
#include "puzzle/tray/PlayAreaTest.h"

// ThreadSanitizer brings its own allocator, which these would clash with; under it, allocations go uncounted.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TESSELKO_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef TESSELKO_COUNTS_ALLOCATIONS
#define TESSELKO_COUNTS_ALLOCATIONS 1
#endif

namespace {

// One count for each thread, so work going on elsewhere does not disturb the test's own.
thread_local long allocations = 0;

}  // namespace

#if TESSELKO_COUNTS_ALLOCATIONS
// These replace the standard ones for the whole test program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  // malloc may return null for zero bytes, which the throwing form would take for a lack of
  // memory.
  return std::malloc(std::max<std::size_t>(size, 1));
}
void* operator new(std::size_t size) {
  // Passes through the form above, so an allocation is counted once.
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc{};
}
void operator delete(void* memory) noexcept {
  // Memory comes from malloc above, so both forms of delete must give it back with free.
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
#endif

namespace tesselko {
namespace {

using DragCostTest = PlayAreaTest;

TEST_F(DragCostTest, ASteadyDragAllocatesNothingAndTakesFewDrawCalls) {
  Begin(20);
  ScriptedPlayer player = Player();
  ASSERT_TRUE(player.Place(200));
  // A cluster, which has the longest way through the handlers.
  const auto isFree = [&](const PuzzlePiece* piece) {
    const PuzzlePiece* right = puzzle->PieceOf(piece->Location() + Vec2Int{1, 0});
    return right && right->State() == State::Tray && piece->State() == State::Tray;
  };
  const Vec2Int cell = (*std::ranges::find_if(puzzle->PuzzlePieces(), isFree))->Location();
  // The two lie one cell apart, as in the picture, and so join; being half a cell off the grid,
  // they do not snap into place.
  Lay(cell, {9.5f, 9.5f});
  Lay(cell + Vec2Int{1, 0}, {10.5f, 9.5f});
  ASSERT_TRUE(Piece(cell).Cluster() && player.Grab(Piece(cell)));

  const auto dragFor = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Fingers().MoveTo(player.Finger() + Vec2{frame % 7, frame % 5} * 3.0f);
      Host().Draw();
    }
  };
  // Buffers may still grow during these frames, so they are left out of the count.
  dragFor(30);
  const long before = allocations;
  dragFor(10);
  if (TESSELKO_COUNTS_ALLOCATIONS) EXPECT_EQ(allocations - before, 0);
  EXPECT_LE(Graphics::Stats().drawCalls, 20);
  // Had the pair been dropped on the way, the figures above would not be those of a drag.
  EXPECT_TRUE(tray->HasMoveingPiece());
}

}  // namespace
}  // namespace tesselko
