/*
 * Sizes and places the members of a row or column, one axis per call. Along the line a first pass
 * gathers each member's claim, the sums give the factors for growing or squeezing, and a second
 * pass places the members one after another. Across the line each member is sized and aligned by
 * itself. PreferredSize adds up the same WantedSize that both passes use, but leaves flex out.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {
namespace {

bool HasFixedSize(const Node& child, Axis axis) {
  const auto* element = Layout::GetEnabled<LayoutElement>(child);
  return element && element->PreferredSize(axis);
}

// One child's claim on the line.
struct Claim {
  float size = 0;
  float flex = 0;
  float squeezable = 0;
};

}  // namespace

float LinearLayout::PreferredSize(Axis axis) const {
  const std::vector<Node*> members = Members();
  float size = axis == direction ? Gaps(members.size()) : 0;
  for (const Node* child : members) {
    const float wanted = WantedSize(*child, axis);
    size = axis == direction ? size + wanted : std::max(size, wanted);
  }
  return size + Padding(axis);
}

void LinearLayout::ArrangeChildren(Axis axis) {
  axis == direction ? ArrangeAlong(Members()) : ArrangeAcross(Members());
}

float LinearLayout::WantedSize(const Node& child, Axis axis) const {
  const auto* fitter = Layout::GetEnabled<ContentSizeFitter>(child);
  // Even an Own child goes through Layout::PreferredSize once an element or a fitter decides this
  // axis.
  const bool keepsSize =
      childSizes[axis] == ChildSize::Own && !HasFixedSize(child, axis) && !(fitter && fitter->Fits(axis));
  return keepsSize ? child.Size()[axis] : Layout::PreferredSize(child, axis);
}

float LinearLayout::Gaps(std::size_t memberCount) const {
  return memberCount > 1 ? spacing * static_cast<float>(memberCount - 1) : 0;
}

void LinearLayout::ArrangeAlong(const std::vector<Node*>& members) {
  const ChildSize rule = childSizes[direction];
  std::vector<Claim> claims;
  Claim total{.size = Gaps(members.size())};
  for (const Node* child : members) {
    const auto* element = Layout::GetEnabled<LayoutElement>(*child);
    const bool isFixed = HasFixedSize(*child, direction);
    Claim claim{.flex = element ? element->Flex() : 0};
    if (rule == ChildSize::Fill && !isFixed && claim.flex == 0) claim.flex = 1;
    // A flexible child starts from nothing: the size it was given last time must not count as a wish.
    if (claim.flex == 0 || isFixed) claim.size = WantedSize(*child, direction);
    if (rule == ChildSize::Preferred && !isFixed) claim.squeezable = claim.size;
    claims.push_back(claim);
    total = {total.size + claim.size, total.flex + claim.flex, total.squeezable + claim.squeezable};
  }

  const float spare = Room(direction) - total.size;
  // With 200 to spare, flexes of 1 and 3 give a growth of 50, so the children gain 50 and 150.
  const float growth = spare > 0 && total.flex > 0 ? spare / total.flex : 0;
  // Claims of 200 and 100 in a room of 240 give 60 / 300 = 0.2, so they shrink to 160 and 80. The
  // limit of 1 keeps a size from turning negative.
  const float squeeze = spare < 0 && total.squeezable > 0 ? std::min(-spare / total.squeezable, 1.0f) : 0;
  const auto granted = [&](const Claim& claim) {
    return claim.size + claim.flex * growth - claim.squeezable * squeeze;
  };

  // The sums pass through the same formula as one claim, which gives the length of the whole line,
  // gaps included.
  float start = AlignedStart(direction, granted(total));
  for (std::size_t i = 0; i < members.size(); ++i) {
    Place(*members[i], direction, start, granted(claims[i]));
    start += granted(claims[i]) + spacing;
  }
}

void LinearLayout::ArrangeAcross(const std::vector<Node*>& members) {
  const Axis axis = Across(direction);
  for (Node* child : members) {
    // Treating a fixed size as Own exempts it from both filling and squeezing.
    const ChildSize rule = HasFixedSize(*child, axis) ? ChildSize::Own : childSizes[axis];
    float size = rule == ChildSize::Fill ? Room(axis) : WantedSize(*child, axis);
    if (rule == ChildSize::Preferred) size = std::min(size, Room(axis));
    Place(*child, axis, AlignedStart(axis, size), size);
  }
}

}  // namespace engine
