#pragma once

#include <string>

#include "framework/kit/Basics.h"

namespace tesselko {

class ProgressBar : public Component {
public:
  explicit ProgressBar(Image& fill) : fill(fill) {}

  float Value() const { return value; }
  // From 0 to 1.
  void SetValue(float share) {
    value = Clamp01(share);
    fill->SetEnabled(value > 0);
    // It never gets shorter than it is high, which would squash its round ends.
    Node& node = fill->GetNode();
    node.SetAnchors({0, 0}, {value, 1}).SetOffsets({}, {(1 - value) * GetNode().Size().y, 0});
  }

private:
  Handle<Image> fill;
  float value = 0;
};

namespace Kit {

inline ProgressBar& Progress(Node& parent, std::string name, const Placement& place, Color color = Theme::Accent,
                             Color trackColor = Theme::Muted) {
  Node& track = Pill(parent, std::move(name), place, trackColor).GetNode();
  auto& bar = track.Add<ProgressBar>(Pill(track, "Fill", At::Fill(), color));
  bar.SetValue(0);
  return bar;
}

}  // namespace Kit

}  // namespace tesselko
