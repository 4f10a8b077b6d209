#pragma once

#include <cstdint>
#include <string_view>

namespace tesselko {

// Only journey levels use the types other than NormalGame.
enum class GameType : std::int32_t { NormalGame = 0, FinalTouch = 1, BlockFit = 2, PieceHunter = 3 };

// The type of the puzzle being played. Its texts for the player are in framework/localization/GameTypeTexts.h.
namespace GameState {

// NormalGame until one is set.
GameType CurrentGameType();
inline bool IsJourneyGame() {
  return CurrentGameType() != GameType::NormalGame;
}
// False, and nothing changes, for a number that is no GameType.
bool SetCurrentGameType(int type);
inline bool SetCurrentGameType(GameType type) {
  return SetCurrentGameType(static_cast<int>(type));
}

std::string_view NameOf(GameType type);
// The type with that name, in any case of letters; NormalGame for any other text.
GameType ParseGameMode(std::string_view modeString);

}  // namespace GameState
}  // namespace tesselko
