/*
 * Turns elapsed time into a frame number and shows that frame by moving the image's UV rectangle
 * over the grid. Awake settles the grid and the frame count, which Update and SetFrame then divide
 * by, so it has to run first. The time left after whole steps stays in the timer, so playback
 * keeps its speed at any display rate.
 */
#include "framework/backgrounds/UIGridSpriteSheetAnimator.h"

#include "engine/core/Time.h"

namespace tesselko {
namespace {

// Keeps filtering from reaching into the neighbouring cells.
constexpr float UvInset = 0.001f;

}  // namespace

void UIGridSpriteSheetAnimator::Awake() {
  _img = GetNode().Get<RawImage>();
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  if (frames <= 0) frames = columns * rows;
  if (setNativeCellSize && HasTexture())
    GetNode().SetSize(Vec2{_img->GetTexture()->Size()} / Vec2{Vec2Int{columns, rows}});
  SetFrame(0);
}

void UIGridSpriteSheetAnimator::Update() {
  if (!_playing || !HasTexture() || frames < 1) return;
  _timer += useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
  const Seconds step = 1 / std::max(fps, 1.0f);
  const int steps = FloorToInt(_timer / step);
  _timer -= static_cast<float>(steps) * step;
  _index += steps;
  if (_index >= frames) {
    // With 56 frames, index 57 loops round to 1; without looping it holds at 55 and playback
    // stops.
    _index = loop ? _index % frames : frames - 1;
    _playing = loop;
  }
  SetFrame(_index);
}

void UIGridSpriteSheetAnimator::SetFrame(int frame) {
  if (!HasTexture()) return;
  const auto [rowIndex, column] = std::div(Clamp(frame, 0, frames - 1), columns);
  // UV rows count upwards. With 7 rows and the first at the top, row 1 is therefore row 5 of the
  // texture.
  const Vec2 cell = Vec2Int{column, originTopLeft ? rows - 1 - rowIndex : rowIndex};
  const Vec2 cellSize = 1.0f / Vec2{Vec2Int{columns, rows}};
  _img->SetUvRect(Rect::FromMinSize(cell * cellSize, cellSize).Shrunk(Insets::All(UvInset)));
}

}  // namespace tesselko
