#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

struct GridLayoutOptions {
  // With a width of 0 the columns share the room.
  Vec2 cellSize{100, 100};
  // 0 takes as many as fit.
  int columns = 0;
  Vec2 spacing;
  Insets padding;
  Vec2 alignment{0.5f, 1.0f};
};

// Sets the children in equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
  explicit GridLayout(const GridLayoutOptions& options)
      : LayoutGroup(options.padding, options.alignment),
        cellSize(options.cellSize),
        spacing(options.spacing),
        fixedColumns(options.columns) {}

  float PreferredSize(Axis axis) const override { return BlockSize(axis) + Padding(axis); }
  void ArrangeChildren(Axis axis) override;

private:
  int Columns() const;
  float CellSize(Axis axis) const;
  float BlockSize(Axis axis) const;

  Vec2 cellSize;
  Vec2 spacing;
  int fixedColumns;
};

}  // namespace engine
