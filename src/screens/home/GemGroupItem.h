#pragma once

#include "Tesselko.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace tesselko {

// The star counter. It follows the coins-changed message, and a tap offers free stars for a video.
class GemGroupItem : public Component {
public:
  void RefrashGemCount();

  Handle<Text> txtDiamand;
  // Where flying stars land.
  Handle<Node> starIcon;

protected:
  void Awake() override;
  void OnEnable() override { RefrashGemCount(); }

private:
  void OnClickButton();
};

constexpr Vec2 StarCounterSize{280, 110};

// Gives the node its size; the caller places it.
void BuildStarCounter(Node& node);

}  // namespace tesselko
