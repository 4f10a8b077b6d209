#pragma once

// The one-time gift that follows the first finished puzzle. How long it lasts is LuckyDoubleManager's matter.
namespace tesselko::LuckyDoubleOffer {

// True when the first puzzle, a normal game, has just been finished and the gift has never been made.
bool IsDue();
// Stores that the gift has been made, starts the doubling and opens the announcement.
void Announce();
// Announces it at once if it is due. True when it had never been made before this call, due or not.
bool ShowLuckDoublePopup();

}  // namespace tesselko::LuckyDoubleOffer
