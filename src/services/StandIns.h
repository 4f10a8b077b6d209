#pragma once

namespace tesselko {

// Provides the local stand-in of every outside service; Locate<Gallery>() and so on find them. Call it once the paths
// are set. Headless, no other program is ever started.
//
// A test reaches a stand-in's own switches and records with dynamic_cast<LocalUrlOpener&>(Locate<UrlOpener>()).
void ProvideStandIns(bool headless);

}  // namespace tesselko
