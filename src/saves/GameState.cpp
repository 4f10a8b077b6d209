/*
 * Keeps one global puzzle type and maps types to names through a single table, which parsing
 * searches too.
 */
#include "saves/GameState.h"

#include <array>

#include "Tesselko.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"

namespace tesselko::GameState {
namespace {

struct Current {
  GameType type = GameType::NormalGame;
};

}  // namespace

GameType CurrentGameType() {
  return Global<Current>().type;
}

bool SetCurrentGameType(int type) {
  // The range runs from the first to the last enumerator, so one added after PieceHunter is
  // refused until this check names it.
  if (type < static_cast<int>(GameType::NormalGame) || type > static_cast<int>(GameType::PieceHunter)) return false;
  Global<Current>().type = static_cast<GameType>(type);
  return true;
}

std::string_view NameOf(GameType type) {
  // Indexed by the enumerator's number, so the order must follow GameType.
  constexpr std::array Names{"NormalGame", "FinalTouch", "BlockFit", "PieceHunter"};
  return Names.at(static_cast<std::size_t>(type));
}

GameType ParseGameMode(std::string_view modeString) {
  for (const GameType type : {GameType::FinalTouch, GameType::BlockFit, GameType::PieceHunter}) {
    if (EqualsIgnoringCase(modeString, NameOf(type))) return type;
  }
  return GameType::NormalGame;
}

}  // namespace tesselko::GameState
