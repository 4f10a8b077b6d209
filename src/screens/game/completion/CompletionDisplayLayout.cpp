/*
 * Finds the place and scale at which a finished board fits beside the completion panel. The area
 * loses a margin on each side, the larger strip above or below the panel is chosen, and the board
 * is centred in it.
 */
#include "screens/game/completion/CompletionDisplayLayout.h"

#include <algorithm>

namespace tesselko {
namespace {

constexpr float Margin = 40;
constexpr float MinScale = 0.45f;
constexpr float MaxScale = 0.9f;

Rect FreeBand(const Rect& area, const std::optional<Rect>& panel) {
  const Rect band = area.Shrunk(Insets::All(Margin));
  if (!panel) return band;

  const Rect above = Rect::FromMinMax({band.x, panel->YMax() + Margin}, band.Max());
  const Rect below = Rect::FromMinMax(band.Min(), {band.XMax(), panel->y - Margin});
  const Rect& larger = above.height >= below.height ? above : below;
  // A panel that leaves no room on either side is ignored, and the board is centred behind it.
  return larger.height > 0 ? larger : band;
}

}  // namespace

CompletionDisplayLayout CalculateCompletionDisplayLayout(const Rect& area, const std::optional<Rect>& panel,
                                                         Vec2 boardSize) {
  const Rect band = FreeBand(area, panel);
  if (band.IsEmpty() || boardSize.x <= 0 || boardSize.y <= 0) return {band.Center(), MaxScale};
  const Vec2 fit = band.Size() / boardSize;
  // A square board of 1000 in a band of 900 by 600 gets min(0.9, 0.6) = 0.6. Below 0.45 the limit
  // wins and the board outgrows its band.
  return {band.Center(), Clamp(std::min(fit.x, fit.y), MinScale, MaxScale)};
}

}  // namespace tesselko
