/*
 * Builds the repository of effects in code. Each Build function fills an empty effect node with
 * particle bursts, a flash of light or a badge, and StockEffects pairs it with an id and a
 * duration. The node is destroyed when that duration is up, so the bursts, fades and tweens here
 * are timed to finish by then. A part that ran longer would be cut off in mid-flight.
 */
#include "framework/effects/StockEffects.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gradient.h"
#include "framework/effects/ParticleBurst.h"
#include "framework/kit/Basics.h"

namespace tesselko {
namespace {

constexpr Seconds SnapTime = 0.7f;
constexpr Seconds PraiseTime = 1.5f;
constexpr Seconds ConfettiTime = 2;
constexpr Seconds PopTime = 0.3f;
constexpr Color PaleGold = Color::Hex(0xFFE58A);

// Each burst gets a child node of its own, whose pivot is the point the particles fly from.
void AddBurst(Node& effect, BurstRecipe recipe) {
  effect.AddChild("Burst").Add<ParticleBurst>(std::move(recipe));
}

// The glow reaches full size after 0.3 s, but its fade takes 1.5 times as long, 0.45 s, so it is
// still faintly there when it stops growing.
void AddFlash(Node& effect, float size) {
  Image& flash = Kit::Art(effect, "Flash", At::Center(Vec2{size}), "common/glow", PaleGold.WithAlpha(0.85f));
  TweenScale(flash.GetNode().SetLocalScale(0.3f), 1.0f, PopTime).SetEase(Ease::OutCubic);
  Fade(flash, 0, 1.5f * PopTime).SetEase(Ease::InQuad);
}

// The longest-lived stars last just SnapTime, the whole life of the effect. Raise their life and
// SnapTime has to rise with it.
void BuildSnap(Node& effect) {
  AddFlash(effect, 420);
  AddBurst(effect, {.sprite = "common/star",
                    .count = 6,
                    .sizeRange = {56, 88},
                    .speedRange = {1100, 1500},
                    .lifeRange = {0.5f, SnapTime},
                    .drag = 6});
  AddBurst(effect, {.sprite = "common/sparkle",
                    .colors = {Color::White(), PaleGold},
                    .count = 10,
                    .sizeRange = {36, 72},
                    .speedRange = {700, 1800},
                    .lifeRange = {0.35f, 0.6f},
                    .drag = 6});
}

void BuildConfetti(Node& effect) {
  AddFlash(effect, 520);
  // No sprite is named, so these are scraps of paper. Colours are dealt out in turn, which gives
  // each of the six 9 of the 54 scraps. Gravity over drag, 900 / 3.6, makes them settle to a fall
  // of 250 units a second.
  AddBurst(effect, {.colors = {Theme::Accent, Theme::Star, Theme::Alert, Theme::Done, Color::Hex(0xA66BFF),
                               Color::Hex(0x38CFE8)},
                    .count = 54,
                    .sizeRange = {22, 38},
                    .speedRange = {300, 1500},
                    .lifeRange = {1.2f, ConfettiTime},
                    .drag = 3.6f,
                    .gravity = 900,
                    .flutters = true});
  AddBurst(effect, {.sprite = "common/star",
                    .count = 7,
                    .sizeRange = {40, 68},
                    .speedRange = {700, 1300},
                    .lifeRange = {0.8f, 1.2f},
                    .gravity = 500});
}

// The bursts wait a quarter of PopTime, 0.075 s, so that the badge has begun to open before they
// fly. The delay adds to a particle's life: the last star goes at 0.075 + 1.1 = 1.175 s, well
// inside PraiseTime.
void BuildPraise(Node& effect, TextKey word, float width, Color color) {
  AddBurst(effect, {.sprite = "common/star",
                    .count = 10,
                    .sizeRange = {44, 80},
                    .speedRange = {1300, 2000},
                    .lifeRange = {0.8f, 1.1f},
                    .gravity = 400,
                    .delay = PopTime / 4});
  AddBurst(effect, {.sprite = "common/sparkle",
                    .colors = {Color::White(), PaleGold},
                    .count = 14,
                    .sizeRange = {30, 64},
                    .speedRange = {900, 2200},
                    .lifeRange = {0.6f, 1},
                    .delay = PopTime / 4});

  // Starts at scale zero, so that the badge pops out of nothing. Its children are stacked in the
  // order they are added: shadow, white rim, coloured face, word.
  Node& badge = Kit::Group(effect, "Badge", At::Center({width, 176})).SetLocalRotation(4).SetLocalScale(0);
  Kit::Shadow(badge, At::Fill(), Image::FullyRound, Color::Black().WithAlpha(0.3f));
  Kit::Pill(badge, "Rim", At::Fill(), Color::White());
  // The inset of 10 is what leaves the rim showing around the face.
  Kit::Pill(badge, "Face", At::Fill(Insets::All(10)), Color::White())
      .GetNode()
      .Add<Gradient>(Lerp(color, Color::White(), 0.28f), color);
  Kit::Label(badge, "Word", At::Fill(Insets::Symmetric(56, 0)), word,
             Theme::Title.Sized(96).OneLine().Tinted(Color::White()));

  TweenScale(badge, 1.0f, PopTime).SetEase(Ease::OutBack);
  // The cubic ease holds the badge nearly still while it is read: halfway through the time it has
  // made an eighth of the climb.
  TweenAnchoredY(badge, 70, PraiseTime).SetEase(Ease::InCubic);
  // The fade runs from 1.2 s to 1.5 s and so ends just as the effect is destroyed. The group lets
  // one tween fade all the parts together.
  Fade(badge.Add<CanvasGroup>(), 0, PopTime).SetDelay(PraiseTime - PopTime);
}

}  // namespace

EffectRepository StockEffects() {
  EffectRepository effects;
  // Each effect has a single clip, so 0 is the only clip index that finds one.
  const auto add = [&](const std::string& id, Seconds duration, Node::Builder build) {
    effects.data.push_back({{id, {NodeTemplate{"Effect_" + id, std::move(build)}}}, duration});
  };
  add("snap", SnapTime, BuildSnap);
  add("great", ConfettiTime, BuildConfetti);
  // The width has to suit the word, which loses 56 at either end: 480 leaves 368 for the text, and
  // the 660 below leaves 548.
  add("good", PraiseTime, [](Node& effect) { BuildPraise(effect, "Good!"_loc, 480, Theme::Done); });
  add("excellent", PraiseTime, [](Node& effect) { BuildPraise(effect, "Excellent!"_loc, 660, Color::Hex(0xFF8A1F)); });
  return effects;
}

}  // namespace tesselko
