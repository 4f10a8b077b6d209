/*
 * Builds the decoration around a prize from looping tweens and components. AddShine lays the rays
 * and then the sparkles under the given parent, while AddPrize returns its node so that the caller
 * can go on arranging it. Neither keeps any state.
 */
#include "screens/rewards/RewardStage.h"

#include <array>

#include "engine/tween/Tweens.h"
#include "framework/kit/PopIn.h"
#include "screens/rewards/Sway.h"

namespace tesselko::RewardStage {
namespace {

constexpr float RaysAlpha = 0.6f;
constexpr Seconds RaysTurnTime = 24;
constexpr float SwayDegrees = 3;
constexpr Seconds SwayPeriod = 3;
constexpr float PrizeStartScale = 0.2f;

struct Sparkle {
  Vec2 position;
  float size;
  // Time for one way, from full size to dimmed; the different values keep the sparkles out of
  // step.
  Seconds twinkleTime;
  Color color;
};

constexpr std::array Sparkles{
    Sparkle{{-285, 140}, 64, 0.9f, Theme::Star},   Sparkle{{290, 165}, 48, 0.7f, Theme::Alert},
    Sparkle{{-325, -40}, 36, 0.6f, Theme::Accent}, Sparkle{{325, 10}, 60, 1.1f, Theme::Star},
    Sparkle{{-270, -195}, 40, 0.8f, Theme::Done},  Sparkle{{285, -185}, 36, 1.0f, Theme::Accent},
};
// A share of full size: the 64-unit sparkle shrinks to 22.4 and grows back.
constexpr float DimmedSparkleScale = 0.35f;

}  // namespace

void AddShine(Node& parent, Color color) {
  // The rays may reach into the card's padding, but not beyond its edge.
  const Vec2 raysSize{parent.Size().y + 2 * Kit::PopupCard::Padding};
  Node& rays = Kit::Art(parent, "Rays", At::Center(raysSize), "rewards/rays", color.WithAlpha(RaysAlpha)).GetNode();
  // Linear, because an eased turn would slow down and speed up again at each repeat.
  TweenRotation(rays, -360, RaysTurnTime).SetEase(Ease::Linear).SetLoops(Tween::Forever);
  for (const Sparkle& sparkle : Sparkles) {
    const Placement place = At::Center(Vec2{sparkle.size}, sparkle.position);
    Node& node = Kit::Art(parent, "Sparkle", place, "common/sparkle", sparkle.color).GetNode();
    TweenScale(node, DimmedSparkleScale, sparkle.twinkleTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
  }
}

Node& AddPrize(Node& parent, std::string name, std::string_view sprite, Vec2 size) {
  Node& prize = Kit::Art(parent, std::move(name), At::Center(size), sprite).GetNode();
  prize.Add<PopIn>(PrizeStartScale);
  // Leans 3 degrees one way at 0.75 s, and 3 degrees the other way at 2.25 s.
  prize.Add<Sway>(SwayDegrees, SwayPeriod);
  return prize;
}

}  // namespace tesselko::RewardStage
