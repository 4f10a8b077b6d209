/*
 * Picks a text by game type through a switch, with one fixed, untranslated text for the types that
 * have no case.
 */
#include "framework/localization/GameTypeTexts.h"

#include "framework/localization/Localize.h"

namespace tesselko::GameState {
namespace {

constexpr const char* NormalGameText = "Normal Game";

}  // namespace

// The lookup happens during the call, so the string returned stays in the language that was
// current then. A caller that keeps it must ask again after a language change.
std::string GetJourneyGameText(GameType gameType) {
  switch (gameType) {
    case GameType::FinalTouch:
      return Localize("Final Touch");
    case GameType::BlockFit:
      return Localize("Block Fit");
    case GameType::PieceHunter:
      return Localize("Piece Hunter");
    default:
      return NormalGameText;
  }
}

std::string GetJourneyGameFirstToastText(GameType gameType) {
  switch (gameType) {
    case GameType::FinalTouch:
      return Localize("Fill gaps to complete");
    case GameType::BlockFit:
      return Localize("Arrange blocks to complete the puzzle");
    case GameType::PieceHunter:
      return Localize("Find and place hidden pieces");
    default:
      return NormalGameText;
  }
}

}  // namespace tesselko::GameState
