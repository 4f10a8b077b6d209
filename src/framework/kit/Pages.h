#pragma once

#include <string>

#include "framework/kit/Buttons.h"
#include "framework/menu/MenuOverlay.h"
#include "framework/menu/TabOverlay.h"

namespace tesselko::Kit {

// Fills its parent, which must fill the screen, but for notches and system bars.
Node& SafeArea(Node& parent);

// Makes the overlay a whole screen of this colour, and gives the safe area to build in. It opens and closes at once,
// since its canvas does the sliding.
Node& Page(MenuOverlay& overlay, Color background = Theme::Page);
// Makes a tab fill its place and slide, and gives its node to build in.
Node& TabPage(TabOverlay& tab);
// For an overlay that opens over another on the same canvas.
void FadeInAndOut(MenuOverlay& overlay, Seconds duration = Theme::FadeTime);

struct HeaderParts {
  // Theme::HeaderHeight high, with room for one more button at its right end.
  Node& bar;
  // Not yet connected to anything. It is silent, because MenuOverlay::OnBack has a sound.
  Button& back;
  Text& title;
};
HeaderParts Header(Node& parent, const Words& title);
// A tab's header: the title at its left, and room for two buttons at its right. Gives the bar.
Node& TabHeader(Node& parent, const Words& title);

// Builds an overlay that is part of the scene from the start, and hides it unless it is the default one.
void SceneOverlay(Node& parent, std::string name, const Node::Builder& build);

}  // namespace tesselko::Kit
