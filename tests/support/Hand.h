#pragma once

#include <string_view>

#include "engine/platform/HeadlessHost.h"
#include "engine/scene/Node.h"

namespace engine {

// The middle of a node, as a screen point.
Vec2 ScreenCenterOf(const Node& node);
// The top-most active node whose path ends in `pathEnd`, by whole names: "Card/Close". Null when there is none.
Node* FindActive(std::string_view pathEnd);
// The top-most node that shows exactly `text` on screen; faded-out and clipped ones do not count.
Node* FindText(std::string_view text);

// A player's gestures on a headless host. Each runs the frames it takes. Points are screen pixels from the bottom
// left.
class Hand {
public:
  explicit Hand(HeadlessHost& host) : host(host) {}

  void Tap(Vec2 point);
  void Tap(const Node& node) { Tap(ScreenCenterOf(node)); }
  // Rests before lifting, so nothing is flung.
  void Drag(Vec2 from, Vec2 to, Seconds duration = 0.3f);
  // Lifts at full speed.
  void Fling(Vec2 from, Vec2 to, Seconds duration = 0.1f);
  void Pinch(Vec2 center, float fromDistance, float toDistance, Seconds duration = 0.3f);

  // The steps of a gesture with one finger.
  void Press(Vec2 point);
  void MoveTo(Vec2 point, Seconds duration = 0);
  void Release();

private:
  HeadlessHost& host;
  Vec2 position;
};

}  // namespace engine
