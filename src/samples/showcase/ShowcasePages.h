#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

// Each fills the room below the showcase's page chips. A page is built when it is chosen and destroyed when it is
// left. A new one also needs a line in the table of ShowcaseScene.cpp.
namespace tesselko::Showcase {

void BuildListPage(Node& page);
void BuildTreePage(Node& page);
void BuildTextPage(Node& page);
void BuildLanguagePage(Node& page);
void BuildPopupPage(Node& page);
void BuildVideoPage(Node& page);
void BuildBackgroundsPage(Node& page);
void BuildSpriteSheetPage(Node& page);
void BuildSelectDemoPage(Node& page);
void BuildEffectsPage(Node& page);
void BuildRegionPage(Node& page);

}  // namespace tesselko::Showcase
