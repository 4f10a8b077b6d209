#pragma once

#include "engine/ui/RawImage.h"
#include "samples/SetTweenState.h"

namespace tesselko {

// The finished picture as a guide: the RawImage on its node, which the tween there shows and hides.
class PuzzleImage : public Component {
public:
  void SetImage(TexturePtr texture, const Rect& uvRect) {
    image->SetTexture(std::move(texture));
    image->SetUvRect(uvRect);
  }
  void SetState(bool state, bool animate) { SetTweenState(*animationTween, state, animate); }

protected:
  void OnAdded() override {
    image = GetNode().Get<RawImage>();
    animationTween = GetNode().Get<TweenBase>();
  }

private:
  Handle<TweenBase> animationTween;
  Handle<RawImage> image;
};

}  // namespace tesselko
