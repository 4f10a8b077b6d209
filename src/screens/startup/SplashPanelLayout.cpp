/*
 * Builds the start-up screen's background, logo, texts and progress bar, then adds the SplashPanel
 * and gives it the bar. The logo's entrance starts here, while the bar stays hidden until
 * SplashPanel::PreLoad shows it.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/Gradient.h"
#include "framework/kit/Kit.h"
#include "screens/startup/SplashPanel.h"

namespace tesselko {
namespace {

constexpr Seconds EntranceTime{0.7f};

Slider& BuildBar(Node& parent) {
  Node& track = Kit::Pill(parent, "Progress", At::Bottom({560, 20}, 300), Theme::Accent.WithAlpha(0.16f)).GetNode();
  // PreLoad fetches this canvas group unchecked and fades it to 1, so it must exist and start at
  // 0.
  track.Add<CanvasGroup>().SetAlpha(0);
  track.SetActive(false);

  auto& bar = track.Add<Slider>();
  // The bar only shows progress; touches mustn't move it.
  bar.SetInteractable(false);
  bar.SetFill(Kit::Pill(track, "Fill", At::Fill(), Theme::Accent).GetNode());
  return bar;
}

}  // namespace

void SplashPanel::Build(Node& node) {
  Kit::Box(node, "Background", At::Fill(), Color::White()).GetNode().Add<Gradient>(Theme::Card, Theme::AccentTint);

  Node& logo = Kit::Art(node, "Logo", At::Center({480, 480}, {0, 260}), "startup/logo").GetNode();
  TweenScale(logo.SetLocalScale(0.8f), 1.0f, EntranceTime).SetEase(Ease::OutBack);
  Kit::Label(node, "Title", At::Center({900, 170}, {0, -90}), "Tesselko", Theme::Title.Sized(132));
  Kit::Label(node, "Motto", At::Center({900, 110}, {0, -220}), "One piece at a time"_loc, Theme::QuietBody);

  node.Add<SplashPanel>().sliderProgress = BuildBar(node);
}

}  // namespace tesselko
