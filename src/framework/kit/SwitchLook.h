/*
 * Reads the toggle every frame instead of listening to it, and moves one position between 0 and 1
 * towards its state. The knob's place and the track's colour both come from that position, so they
 * stay in step.
 */
#pragma once

#include "Tesselko.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/kit/Theme.h"

namespace tesselko {

// Slides a switch's knob and colours its track to match its toggle, however that was set.
class SwitchLook : public Component {
public:
  SwitchLook(Toggle& toggle, Image& track, Node& knob) : toggle(toggle), track(track), knob(knob) {}

protected:
  void OnEnable() override { isFirstFrame = true; }

  void LateUpdate() override {
    // A step of 1 covers the whole range, so a switch that was just enabled shows its state
    // without sliding.
    const float step = std::exchange(isFirstFrame, false) ? 1 : Time::UnscaledDelta() / SlideTime;
    position = MoveTowards(position, toggle->IsOn() ? 1 : 0, step);
    const float eased = SmoothStep(0, 1, position);
    const Vec2 size = GetNode().Size();
    // On a track of 120 by 70 the knob goes from -25 to 25.
    knob->SetAnchoredPosition({(eased - 0.5f) * (size.x - size.y), 0});
    track->SetColor(Lerp(OffColor, Theme::Accent, eased));
  }

private:
  static constexpr Seconds SlideTime = 0.16f;
  static constexpr Color OffColor = Color::Hex(0xD5D3DC);

  Handle<Toggle> toggle;
  Handle<Image> track;
  Handle<Node> knob;
  float position = 0;
  bool isFirstFrame = true;
};

}  // namespace tesselko
