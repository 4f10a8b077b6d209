#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Who decides a child's size on one axis.
enum class ChildSize {
  // It keeps the size it has, or that its LayoutElement or ContentSizeFitter gives it.
  Own,
  // It gets Layout::PreferredSize, squeezed when there is too little room.
  Preferred,
  // Along the line the children share the room equally; across it each spans the room.
  Fill,
};

struct LinearLayoutOptions {
  Insets padding;
  float spacing = 0;
  Vec2 alignment{0.5f, 0.5f};
  ChildSize widths = ChildSize::Own;
  ChildSize heights = ChildSize::Own;
};

// Sets the children in a row from the left (AxisX) or a column from the top (AxisY).
//
//   card.Add<LinearLayout>(AxisY, LinearLayoutOptions{.spacing = 24, .widths = ChildSize::Fill});
class LinearLayout : public LayoutGroup {
public:
  explicit LinearLayout(Axis direction, const LinearLayoutOptions& options = {})
      : LayoutGroup(options.padding, options.alignment),
        direction(direction),
        spacing(options.spacing),
        childSizes{options.widths, options.heights} {}

  float PreferredSize(Axis axis) const override;
  void ArrangeChildren(Axis axis) override;

private:
  float WantedSize(const Node& child, Axis axis) const;
  float Gaps(std::size_t memberCount) const;
  void ArrangeAlong(const std::vector<Node*>& members);
  void ArrangeAcross(const std::vector<Node*>& members);

  Axis direction;
  float spacing;
  std::array<ChildSize, 2> childSizes;
};

}  // namespace engine
