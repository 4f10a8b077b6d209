#pragma once

#include "Tesselko.h"
#include "engine/ui/Text.h"

namespace tesselko {

// Keeps its node as wide as the text on that same node. It measures when the text or its style changes.
class UITextWidthSizeFitter : public Component {
public:
  explicit UITextWidthSizeFitter(float gap = 0) : gap(gap) {}

protected:
  void OnEnable() override { Fit(); }
  void Start() override { Fit(); }
  void OnContentChanged() override { Fit(); }

private:
  void Fit() {
    if (const auto* text = GetNode().Get<Text>()) GetNode().SetWidth(text->PreferredWidth() + gap);
  }

  float gap;
};

}  // namespace tesselko
