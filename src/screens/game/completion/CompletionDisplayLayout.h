#pragma once

#include <optional>

#include "Tesselko.h"
#include "engine/core/Rect.h"

namespace tesselko {

// Where the finished picture comes to rest, in the space of the board's parent.
struct CompletionDisplayLayout {
  Vec2 anchoredPosition;
  float scale = 1;
};

// Centres a board of `boardSize` in the larger of the bands that `panel` leaves free above and below it in `area`.
CompletionDisplayLayout CalculateCompletionDisplayLayout(const Rect& area, const std::optional<Rect>& panel,
                                                         Vec2 boardSize);

}  // namespace tesselko
