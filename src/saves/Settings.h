#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Tesselko.h"
#include "engine/core/Rect.h"
#include "saves/SettingsOptions.h"

// The game's tuning values and fixed names. The few that change while the game runs are functions that give a
// reference; every launch starts them afresh.
namespace tesselko::Settings {

namespace PuzzleSettings {

constexpr int PointsPerEdge = 64;
// The margin around a piece's cell that its tabs may reach into, in cells.
constexpr float PuzzlePiecePaddingSize = 0.25f;
constexpr float HighlighSize = 2.5f;
// The side of one cell, in the board's own units.
constexpr float PuzzlePieceBoardSize = 150;
constexpr float PieceSnapPieceMinDistance = 0.8f;
constexpr float PieceSnapPieceMaxDistance = 1.35f;
constexpr float PieceSnapMaxDirectionDeviation = 0.3f;
constexpr Seconds PuzzlePieceClickTimeThreshold = 0.2f;
constexpr float PuzzlePieceClickDistanceThreshold = 10;
constexpr float PuzzlePieceDragTilt_TargetToZeroSpeed = 0.65f;
constexpr float PuzzlePieceDragTilt_TargetFolloSpeed = 0.1f;
// How far a mask's edge is blurred, in cells.
constexpr float BlurMaskSize = 0.003f;
// Stars for a finished picture, by difficulty index.
constexpr std::array DiamandRewardList{5, 10, 15, 25, 40, 75};
// A hint places one piece for each of these that the number of unplaced pieces reaches.
constexpr std::array SnapPieceCountCondition{1, 2, 60, 100, 130, 165, 200};

// Mask pixels across one cell, and the largest mask texture. Both are chosen anew for every puzzle.
int& PuzzlePiecePixelResolution();
Vec2Int& MaxMaskTextureSize();
// The gameplay canvas in world units. Empty until its controller has woken.
Rect& PuzzlePanelRect();

}  // namespace PuzzleSettings

// Within the data folder.
namespace GameData {

constexpr std::string_view SaveFolderPath = "SavedGames";
constexpr std::string_view AppDataFolderPath = "AppData";
constexpr std::string_view AppDataFileName = "AppData";

}  // namespace GameData

namespace InternalAppSettings {

// Each canvas controller stores the name of its node here when it wakes.
std::string& MainMenuControllerName();
std::string& SubViewControllerName();
std::string& GameplayMenuControllerName();
std::string& PopupMenuControllerName();

constexpr std::string_view ChooseDiffcultPanelGameOverlayName = "ChooseDiffcultPanel";
constexpr std::string_view LoadJourneyGamePanelGameOverlayName = "LoadJourneyGamePanel";
constexpr std::string_view GamePanelGameOverlayName = "GamePanel";
constexpr std::string_view CategoryDetailPanelGameOverlayName = "CategoryDetailPanel";
constexpr std::string_view CollectionsPanelGameOverlayName = "CollectionsPanel";
constexpr std::string_view CollectionDetailPanelGameOverlayName = "CollectionDetailPanel";
constexpr std::string_view SettingsPanelOverlayName = "SettingsPanel";
constexpr std::string_view JourneyAwardPanelOverlayName = "JourneyAwardPanel";
constexpr std::string_view SubscribePanelGameOverlayName = "SubscribePanel";
constexpr std::string_view HomePanelMainOverlayName = "HomePanel";
constexpr std::string_view DailyPanelMainOverlayName = "DailyPanel";
constexpr std::string_view MyPuzzlesPanelMainOverlayName = "MyPuzzlesPanel";

constexpr int TargetFramerate = 120;
constexpr int HomeTabRandomPuzzleCount = 6;

}  // namespace InternalAppSettings

namespace AppSettings {

constexpr int AdGapTime = 40;

// The position of a switch that the player has never set.
constexpr bool DefaultSettings(SettingsOptions option) {
  return option != SettingsOptions::Rotation;
}

}  // namespace AppSettings

// The terms of the staggered appearance of list items, in milliseconds.
namespace LoadDelayConfig {

constexpr float BASE_LOAD_DELAY = 100;
constexpr float BASE_SHOW_DELAY = 50;
constexpr float ITEM_INTERVAL = 30;
constexpr float ROW_INTERVAL = 50;
constexpr float BG_LOAD_DELAY = 200;
constexpr float BG_SHOW_DELAY = 300;

}  // namespace LoadDelayConfig
}  // namespace tesselko::Settings
