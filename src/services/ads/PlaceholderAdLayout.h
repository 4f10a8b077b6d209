#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/AdMediation.h"

// What the stand-in shows in place of ads. Each is on screen until its root is destroyed.
namespace tesselko::PlaceholderAdLayout {

struct FullScreen {
  Handle<Node> root;
  Handle<Button> creative;
  Handle<Text> message;
  Handle<Button> close;
};

FullScreen BuildFullScreen(AdFormat format);

// `area` is in pixels from the top left of the screen.
Node& BuildBanner(const Rect& area);
// Moves a banner that BuildBanner made.
void PlaceBanner(Node& banner, const Rect& area);

}  // namespace tesselko::PlaceholderAdLayout
