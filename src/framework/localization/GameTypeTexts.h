#pragma once

#include <string>

#include "saves/GameState.h"

// What the player reads about a game type. A normal game is never shown by name, so its text is not translated.
namespace tesselko::GameState {

std::string GetJourneyGameText(GameType gameType);
// Shown the first time a type is played.
std::string GetJourneyGameFirstToastText(GameType gameType);

}  // namespace tesselko::GameState
