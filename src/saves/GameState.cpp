#include "saves/GameState.h"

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
  if (type < static_cast<int>(GameType::NormalGame) || type > static_cast<int>(GameType::PieceHunter)) return false;
  Global<Current>().type = static_cast<GameType>(type);
  return true;
}

GameType ParseGameMode(std::string_view modeString) {
  const std::string name = ToLower(modeString);
  if (name == "finaltouch") return GameType::FinalTouch;
  if (name == "piecehunter") return GameType::PieceHunter;
  if (name == "blockfit") return GameType::BlockFit;
  return GameType::NormalGame;
}

}  // namespace tesselko::GameState
