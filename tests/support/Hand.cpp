/*
 * Finds nodes the way a player would see them and turns gestures into touches, frame by frame. The
 * searches keep the last match in walking order, which is the one on top. Gestures are built from
 * Press, MoveTo and Release, each of which runs at least one frame so that the host sees every
 * change; `position` carries the finger's place from one step to the next.
 */
#include "support/Hand.h"

#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr int Finger = 0;
constexpr int SecondFinger = 1;
constexpr Seconds RestTime{0.3f};

// At least one frame, so a move with no duration still reaches its end.
int FramesIn(Seconds duration) {
  return std::max(1, RoundToInt(duration / static_cast<float>(HeadlessHost::FrameTime)));
}

void FindLast(Node& node, const std::string& pathEnd, Node*& found) {
  if (!node.IsActiveInHierarchy()) return;
  // The name is compared first, which spares building the path for most nodes. The slash put in
  // front keeps names whole: "/Card/Close" does not match "BigCard/Close".
  if (pathEnd.ends_with(node.Name()) && ('/' + node.Path()).ends_with(pathEnd)) found = &node;
  for (int i = 0; i < node.ChildCount(); ++i) FindLast(node.Child(i), pathEnd, found);
}

}  // namespace

Vec2 ScreenCenterOf(const Node& node) {
  return Screen::FromWorld(node.WorldRect().Center());
}

Node* FindActive(std::string_view pathEnd) {
  const std::string wanted = '/' + std::string{pathEnd};
  Node* found = nullptr;
  for (const Canvas* canvas : Canvas::Roots()) FindLast(canvas->GetNode(), wanted, found);
  // Nodes outside the canvases count only when no canvas has a match.
  if (!found) FindLast(Scenes::Root(), wanted, found);
  if (!found) FindLast(Scenes::PersistentRoot(), wanted, found);
  return found;
}

Node* FindText(std::string_view text) {
  Node* found = nullptr;
  const auto isOpaqueEnough = [](const CanvasState& state) { return state.alpha > 0.1f; };
  for (const Canvas* canvas : Canvas::Roots()) {
    WalkGraphics(canvas->GetNode(), {}, isOpaqueEnough, [&](const Graphic& graphic, const CanvasState& state) {
      const auto* label = dynamic_cast<const Text*>(&graphic);
      if (!label || label->GetText() != text) return;
      const Vec2 center = label->GetNode().WorldRect().Center();
      // Only the centre of the label has to be visible; text cut off at its edges is still found.
      if (Screen::WorldRect().Contains(center) && (!state.clip || state.clip->Contains(center)))
        found = &label->GetNode();
    });
  }
  return found;
}

void Hand::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Hand::Drag(Vec2 from, Vec2 to, Seconds duration) {
  Press(from);
  MoveTo(to, duration);
  // The finger stays down without moving, so its speed has died away when it lifts.
  host.RunFor(RestTime);
  Release();
}

void Hand::Fling(Vec2 from, Vec2 to, Seconds duration) {
  Press(from);
  MoveTo(to, duration);
  Release();
}

void Hand::Pinch(Vec2 center, float fromDistance, float toDistance, Seconds duration) {
  // No frame runs until Press, so both fingers land together. They lift together too, as only
  // Release runs the frame.
  host.Touches().Down(SecondFinger, center + Vec2{fromDistance * 0.5f, 0});
  Press(center - Vec2{fromDistance * 0.5f, 0});
  for (int frame = 1, frames = FramesIn(duration); frame <= frames; ++frame) {
    // Half the distance on either side of the centre: from 100 to 200 over 10 frames, the first
    // frame has 110 between the fingers, a reach of 55.
    const Vec2 reach{Lerp(fromDistance, toDistance, static_cast<float>(frame) / frames) * 0.5f, 0};
    host.Touches().Move(SecondFinger, center + reach);
    MoveTo(center - reach);
  }
  host.Touches().Up(SecondFinger);
  Release();
  host.RunFrame();
}

void Hand::Press(Vec2 point) {
  position = point;
  host.Touches().Down(Finger, point);
  host.RunFrame();
}

void Hand::MoveTo(Vec2 point, Seconds duration) {
  // Starts where the last Press or MoveTo left the finger, so a Press must come first.
  const Vec2 from = std::exchange(position, point);
  for (int frame = 1, frames = FramesIn(duration); frame <= frames; ++frame) {
    host.Touches().Move(Finger, Lerp(from, point, static_cast<float>(frame) / frames));
    host.RunFrame();
  }
}

void Hand::Release() {
  host.Touches().Up(Finger);
  host.RunFrame();
}

}  // namespace engine
