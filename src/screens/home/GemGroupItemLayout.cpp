/*
 * Builds the star counter as a pill with a star, a count and a plus sign, where the whole node
 * takes the tap.
 */
#include "framework/kit/Kit.h"
#include "screens/home/GemGroupItem.h"

namespace tesselko {

void BuildStarCounter(Node& node) {
  constexpr float PillHeight = 88;
  node.SetSize(StarCounterSize);
  auto& counter = node.Add<GemGroupItem>();
  Node& pill = Kit::Card(node, "Pill", At::MiddleBand(PillHeight), PillHeight / 2);
  counter.starIcon = Kit::Art(pill, "Star", At::Left({64, 64}, 16), "common/star").GetNode();
  // The left inset clears the star, 16 + 64 = 80, and the right one the plus, 18 + 52 = 70.
  counter.txtDiamand = Kit::Label(pill, "Count", At::Fill({.left = 84, .right = 76}), {}, Theme::Number);
  Node& plus = Kit::Pill(pill, "Plus", At::Right({52, 52}, 18), Theme::Done).GetNode();
  Kit::Icon(plus, "Icon", At::Center({40, 40}), "add", Color::White());
  Kit::HitArea(node, "Hit");
  Kit::Pressable(node);
}

}  // namespace tesselko
