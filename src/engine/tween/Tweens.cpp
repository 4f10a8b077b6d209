/*
 * Builds tweens that carry a property from its current value to a given one, and hands them to the
 * TweenPlayer. The property functions bind a getter and a setter to their target and wrap both in
 * a PropertyTween, whose Show is driven by the timing in TweenState. Killing or completing by
 * target goes through the player's list instead of through handles.
 */
#include "engine/tween/Tweens.h"

#include <optional>

#include "engine/tween/TweenPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

template <class Value, class Get, class Set>
class PropertyTween final : public TweenState {
public:
  PropertyTween(const Trackable& target, Value to, Seconds duration, Get get, Set set)
      : TweenState(target, duration, Ease::OutQuad), to(to), get(std::move(get)), set(std::move(set)) {}

private:
  // A progress of exactly 1 sets `to` itself, so no rounding is left at the end. Other values may
  // overshoot: from 0 to 10, a progress of 1.1 sets 11.
  void Show(float progress) override {
    if (!from) from = get();
    set(progress == 1.0f ? to : LerpUnclamped(*from, to, progress));
  }

  // Empty until the first Show, which comes after the delay. Later loops and rewinds keep it, so
  // each play starts from the same value.
  std::optional<Value> from;
  Value to;
  Get get;
  Set set;
};

// `get` and `set` are called only while the target lives.
template <class Value, class Get, class Set>
Tween Animate(const Trackable& target, Value to, Seconds duration, Get get, Set set) {
  // The player owns the state, and the returned handle only observes it.
  return TweenPlayer::Get().Play(
      std::make_shared<PropertyTween<Value, Get, Set>>(target, to, duration, std::move(get), std::move(set)));
}

// `Result` is deduced apart from the rest so that setters returning something, such as a Node& for
// chaining, fit too.
template <class Target, class Value, class Result>
Tween AnimateProperty(Target& target, Value (Target::*get)() const, Result (Target::*set)(Value), Value to,
                      Seconds duration) {
  // Both bindings hold a plain pointer to the target. Seek returns before Show once the target is
  // dead, so they are not called after that.
  return Animate(target, to, duration, std::bind_front(get, &target), std::bind_front(set, &target));
}

// Rereads the whole position at each step and replaces one component, so an X and a Y tween can
// run on the same node together.
Tween TweenAnchoredAxis(Node& node, int axis, float to, Seconds duration) {
  const auto set = [&node, axis](float value) {
    Vec2 position = node.AnchoredPosition();
    position[axis] = value;
    node.SetAnchoredPosition(position);
  };
  return Animate(node, to, duration, [&node, axis] { return node.AnchoredPosition()[axis]; }, set);
}

}  // namespace

Tween TweenMove(Node& node, Vec2 to, Seconds duration) {
  return AnimateProperty(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween TweenLocalMove(Node& node, Vec2 to, Seconds duration) {
  return AnimateProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween TweenAnchoredPosition(Node& node, Vec2 to, Seconds duration) {
  return AnimateProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, duration);
}

Tween TweenAnchoredX(Node& node, float to, Seconds duration) {
  return TweenAnchoredAxis(node, 0, to, duration);
}
Tween TweenAnchoredY(Node& node, float to, Seconds duration) {
  return TweenAnchoredAxis(node, 1, to, duration);
}

Tween TweenScale(Node& node, Vec2 to, Seconds duration) {
  return AnimateProperty<Node, Vec2, Node&>(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

Tween TweenScale(Node& node, float to, Seconds duration) {
  return TweenScale(node, Vec2{to}, duration);
}

Tween TweenRotation(Node& node, float toDegrees, Seconds duration) {
  return AnimateProperty(node, &Node::LocalRotation, &Node::SetLocalRotation, toDegrees, duration);
}

Tween Fade(CanvasGroup& group, float to, Seconds duration) {
  return AnimateProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

Tween Fade(Graphic& graphic, float to, Seconds duration) {
  return AnimateProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

Tween TweenValue(const Trackable& owner, float from, float to, Seconds duration, std::function<void(float)> apply) {
  // The getter returns the given start, so nothing is read from the owner, which only bounds the
  // tween's life.
  return Animate(owner, to, duration, [from] { return from; }, std::move(apply));
}

Tween DelayedCall(const Trackable& owner, Seconds delay, std::function<void()> callback) {
  // The interval is the whole wait and completion makes the call, so killing the returned tween
  // beforehand cancels it.
  return Sequence{owner}.AppendInterval(delay).OnComplete(owner, std::move(callback));
}

void KillTweens(const Trackable& target) {
  // Only marks them; the player removes them in its next Update. Tweens inside a sequence are not
  // in this list.
  for (const auto& tween : TweenPlayer::Get().PlayingOn(target)) tween->over = true;
}

void CompleteTweens(const Trackable& target) {
  // Completion callbacks may start or kill tweens. The loop runs over a separate list that shares
  // ownership, so it stays valid, and tweens started meanwhile are not completed.
  for (const auto& tween : TweenPlayer::Get().PlayingOn(target)) tween->Complete();
}

}  // namespace engine
