/*
 * Plays the tween components on bare nodes and checks their values after a counted number of
 * frames. Tweens from Make last one second, so at sixty frames a second a frame count turns
 * directly into progress: 30 frames are halfway. The remaining tests set their nodes up by hand
 * and rely on the default length.
 */
#include "engine/ui/Image.h"
#include "framework/tween/AlphaTween.h"
#include "framework/tween/ColorTween.h"
#include "framework/tween/RotationTween.h"
#include "framework/tween/ScaleTween.h"
#include "framework/tween/SizeTween.h"
#include "framework/tween/ValueTween.h"
#include "framework/tween/VolumeTween.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

class TweenComponents : public HostTest {
protected:
  template <class T, class... Args>
  static T& Make(Args... args) {
    auto& tween = Scenes::Root().AddChild("Tweened").Add<T>(args...);
    tween.playbackTime = 1;
    return tween;
  }
};

TEST_F(TweenComponents, APlayTurnedRoundGoesOnFromWhereItIs) {
  auto& tween = Make<ValueTween>(10.0f, 20.0f);
  tween.PlayForward(true);
  // 24 of 60 frames are 0.4 of the way, which from 10 to 20 is 14.
  RunFrames(24);
  // False carries on from 14 instead of jumping to the end, so the way back takes 24 frames and 26
  // are enough.
  tween.PlayBackward(false);
  EXPECT_NEAR(tween.Current(), 14, 0.01);
  RunFrames(26);
  EXPECT_EQ(tween.Current(), 10);
  EXPECT_FALSE(tween.IsEnabled());
  tween.StopTween(true);
  // Stopping with true resets the value to 0, not to the tween's start of 10.
  EXPECT_EQ(tween.Current(), 0);
}

TEST_F(TweenComponents, ATintCanLeaveTheAlphaAlone) {
  Node& node = Scenes::Root().AddChild("Tinted");
  const Image& image = node.Add<Image>(Color::White().WithAlpha(0.5f));
  auto& tint = node.Add<ColorTween>(Color::White(), Color::Black());
  tint.changeAlpha = false;
  tint.PlayForward(true);
  // Not built by Make, so the default length has to fit into this second.
  RunFor(1);
  EXPECT_EQ(image.GetColor(), Color::Black().WithAlpha(0.5f));
}

TEST_F(TweenComponents, RepeatsTurnRoundOrStartOver) {
  auto& pingPong = Make<ValueTween>();
  auto& sawTooth = Make<ValueTween>();
  pingPong.repeat = RepeatType::PING_PONG;
  sawTooth.repeat = RepeatType::ZERO_TO_ONE;
  pingPong.PlayForward(true);
  sawTooth.PlayForward(true);
  // 75 frames are 1.25 rounds: one tween is a quarter of the way back at 0.75, the other a quarter
  // into a new round at 0.25.
  RunFrames(75);
  EXPECT_NEAR(pingPong.Current(), 0.75, 0.02);
  EXPECT_NEAR(sawTooth.Current(), 0.25, 0.02);
}

TEST_F(TweenComponents, OneStartedBeforeItsNodeWokeFadesAllBelowEvenWhilePaused) {
  Handle<Image> inner;
  Scenes::Root().AddChild("Outer", [&](Node& node) {
    inner = node.AddChild("Inner").Add<Image>();
    auto& fade = node.Add<AlphaTween>(1.0f, 0.25f);
    // The node itself carries no image; propagate is what takes the fade down to Inner.
    fade.customObjects = {node};
    fade.propagate = true;
    fade.unscaledTime = true;
    fade.PlayForward(true);
  });
  // Stops scaled time, so only a tween on unscaled time can finish.
  Time::SetScale(0);
  RunFor(0.5);
  EXPECT_EQ(inner->Alpha(), 0.25f);
}

TEST_F(TweenComponents, EachKindHasItsQuirk) {
  auto& scale = Make<ScaleTween>(Vec2{0}, Vec2{1});
  auto& value = Make<ValueTween>();
  for (TweenBase* tween : std::initializer_list<TweenBase*>{&scale, &value}) {
    tween->curve = Curve::Overshoot();
    // The curve is above 1 here. The scale follows it past its end, while the value is held at 1.
    tween->AtProgress(0.6f);
  }
  EXPECT_GT(scale.GetNode().LocalScale().x, 1);
  EXPECT_EQ(value.Current(), 1);

  auto& turn = Make<RotationTween>(Vec3{0, 0, -90}, Vec3{0, 0, 90});
  auto& volume = Make<VolumeTween>();
  log.Expect("AudioSource is missing Tweened");
  auto& size = Make<SizeTween>(Vec2{100, 0}, Vec2{200, 40});
  size.PlayForward(true);
  turn.PlayForward(true);
  volume.PlayForward(true);
  RunFrames(30);
  // Halfway is -180 and not 0: the turn runs from -90 away from zero.
  EXPECT_NEAR(turn.GetNode().LocalRotation(), -180, 0.1);
  EXPECT_NEAR(size.GetNode().Size().x, 150, 0.1);
  // One complaint for the whole play, not one a frame.
  EXPECT_EQ(log.Count("AudioSource is missing"), 1);
}

}  // namespace
}  // namespace tesselko
