#pragma once

#include "Tesselko.h"
#include "engine/ui/RawImage.h"

namespace tesselko {

// Plays the texture of the raw image on its node as a grid of frames. The settings are made before it wakes.
class UIGridSpriteSheetAnimator : public Component {
public:
  int columns = 8;
  int rows = 7;
  // 0 or less plays every cell.
  int frames = 56;
  float fps = 40;
  bool loop = true;
  bool playOnEnable = true;
  bool useUnscaledTime = true;
  // Otherwise the first frame is the bottom-left cell.
  bool originTopLeft = true;
  // Sizes the node to one cell, a unit to a pixel.
  bool setNativeCellSize = true;

  // Neither moves the frame.
  void Play() { _playing = true; }
  void Stop() { _playing = false; }

protected:
  void Awake() override;
  void OnEnable() override { _playing = playOnEnable && HasTexture(); }
  void Update() override;

private:
  bool HasTexture() const { return _img && _img->GetTexture(); }
  void SetFrame(int frame);

  Handle<RawImage> _img;
  int _index = 0;
  Seconds _timer = 0;
  bool _playing = true;
};

}  // namespace tesselko
