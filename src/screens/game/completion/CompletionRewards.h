#pragma once

#include "Tesselko.h"
#include "engine/core/Handle.h"
#include "screens/game/GameOverlayOpenData.h"

// What the player gets, and is asked, for a finished game.
namespace tesselko::CompletionRewards {

// Puts the postcard of a journey level that has one into the album. Call it after the save that completes the level.
void StorePostcard(const GameOverlayOpenData& game);

// Shows the postcard, or else the stars and after them whichever one-time offers are due. Call it after the completion
// has been reported, which counts it. What is still queued when `owner` dies is dropped.
void Give(const Trackable& owner, const GameOverlayOpenData& game);

// Counts one more completion on today's local date. True when that makes it the moment to ask for a rating.
bool CountCompletionForRating();

}  // namespace tesselko::CompletionRewards
