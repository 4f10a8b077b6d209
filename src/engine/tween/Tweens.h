#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"

// The first argument of each is the tween's target.
namespace engine {

class CanvasGroup;
class Graphic;
class Node;

// In world units.
Tween TweenMove(Node& node, Vec2 to, Seconds duration);
Tween TweenLocalMove(Node& node, Vec2 to, Seconds duration);
Tween TweenAnchoredPosition(Node& node, Vec2 to, Seconds duration);
Tween TweenAnchoredX(Node& node, float to, Seconds duration);
Tween TweenAnchoredY(Node& node, float to, Seconds duration);
Tween TweenScale(Node& node, Vec2 to, Seconds duration);
Tween TweenScale(Node& node, float to, Seconds duration);
// To the angle as given, so 0 to 720 is two turns.
Tween TweenRotation(Node& node, float toDegrees, Seconds duration);

Tween Fade(CanvasGroup& group, float to, Seconds duration);
Tween Fade(Graphic& graphic, float to, Seconds duration);

Tween TweenValue(const Trackable& owner, float from, float to, Seconds duration, std::function<void(float)> apply);
Tween DelayedCall(const Trackable& owner, Seconds delay, std::function<void()> callback);

// A node and each of its components are different targets.
void KillTweens(const Trackable& target);
void CompleteTweens(const Trackable& target);

}  // namespace engine
