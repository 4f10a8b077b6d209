/*
 * Checks tweens and sequences by sampling one node's x position and collecting letters from
 * callbacks. Slide builds a linear tween, so the expected position follows directly from the time
 * passed. The tests cover delays, loops, killing, completing, ordering, and what happens when the
 * target is destroyed.
 */
#include "engine/tween/Tweens.h"
#include "support/HostTest.h"

namespace engine {
namespace {

class TweenTest : public HostTest {
protected:
  void OnLaunch() override { node = Scenes::Root().AddChild("Node"); }
  float X() const { return node->AnchoredPosition().x; }
  Tween Slide(float to, Seconds duration) { return TweenAnchoredX(*node, to, duration).SetEase(Ease::Linear); }
  std::function<void()> Note(char letter) {
    return [this, letter] { calls += letter; };
  }

  Handle<Node> node;
  std::string calls;
};

TEST_F(TweenTest, DelaysLoopsAndIgnoresTheTimeScaleWhenAsked) {
  Time::SetScale(0);
  // Half a second of delay, one second out and one back. Sampled every half second, x is 0 as the
  // delay ends, then 50, 100, 50 and 0, and it stays there.
  Slide(100, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).SetUnscaledTime().OnComplete(*node, Note('c'));
  for (const float expected : {0, 50, 100, 50, 0, 0}) {
    RunFor(0.5);
    EXPECT_NEAR(X(), expected, 0.1f);
  }
  EXPECT_EQ(calls, "c");
}

TEST_F(TweenTest, KillingStopsAndCompletingJumps) {
  Slide(100, 1).OnComplete(*node, Note('k'));
  RunFor(0.5);
  // Leaves x where it was, halfway, and drops the callback: 'k' never shows up in calls.
  KillTweens(*node);
  RunFor(1);
  EXPECT_NEAR(X(), 50, 0.1f);

  Slide(-10, 1).OnComplete(*node, Note('c'));
  // Takes effect without a frame being run: x is at its end value and 'c' has been called.
  CompleteTweens(*node);
  EXPECT_EQ(X(), -10);
  EXPECT_EQ(calls, "c");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderAndReadsEachStartWhenItGetsThere) {
  // One pass lasts three seconds: a slide with the scaling beside it, a pause of one second and
  // the slide back. Two passes end at 6 s, and '!' comes once after both.
  Sequence{*node}
      .AppendCallback(Note('a'))
      .Append(Slide(100, 1).OnComplete(*node, Note('b')))
      .Join(TweenScale(*node, 3, 0.5f))
      .AppendInterval(1)
      .AppendCallback(Note('c'))
      .Append(Slide(0, 1))
      .SetLoops(2)
      .OnComplete(*node, Note('!'));
  RunFor(1.5);
  EXPECT_EQ(calls, "ab");
  EXPECT_EQ(node->LocalScale().x, 3);
  RunFor(1);
  // At 2.5 s the way back is half done. It gives 50 only if the slide took its start of 100 as it
  // began; at the time of building, x was still 0.
  EXPECT_NEAR(X(), 50, 0.1f);
  RunFor(4);
  EXPECT_EQ(calls, "abcabc!");
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
  // One pass takes 2 s. At 2.5 s it is 0.5 s into the way back, which is the same place as 1.5 s:
  // halfway from 100 to 300.
  Sequence{*node}.Append(Slide(100, 1)).Append(Slide(300, 1)).SetLoops(Tween::Forever, LoopType::Yoyo);
  RunFor(0.5);
  for (const float expected : {200, 200, 50, 50, 200}) {
    RunFor(1);
    EXPECT_NEAR(X(), expected, 0.5f);
  }
}

TEST_F(TweenTest, EndsWithItsTargetEvenFromItsOwnCallback) {
  // The completion callback is tied to the root, which lives on, so its silence shows that the
  // tween itself ended with its target.
  const Tween tween = Slide(100, 1).OnUpdate(*node, [this] { node->Destroy(); }).OnComplete(Scenes::Root(), Note('c'));
  // This sequence belongs to the root but holds a slide of the destroyed node. It still goes on to
  // its callback.
  Sequence{Scenes::Root()}.Append(Slide(5, 1)).AppendCallback(Note('s'));
  RunFor(2);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(calls, "s");
}

}  // namespace
}  // namespace engine
