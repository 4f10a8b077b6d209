#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

// Makes its node, the face of the hint button, ring like a bell every so often to catch the eye.
class HintButtonAnimator : public Component {
public:
  enum class Clip { Idol, TipMove };

  // From the start, with the node upright and at its own size.
  void Play(Clip value);
  Clip Playing() const { return clip; }

protected:
  void Update() override;

private:
  void Pose();

  Clip clip = Clip::Idol;
  Seconds elapsed = 0;
};

}  // namespace tesselko
