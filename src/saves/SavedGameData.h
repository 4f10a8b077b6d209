#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Tesselko.h"
#include "engine/core/Math.h"

// One puzzle as it is stored. The members' names, their order and the enumerations' numbers are the file format.
namespace tesselko {

enum class PuzzlePieceState {
  Tray = 0,
  // Loose on the board area.
  Overlay = 1,
  // In its cell for good.
  Board = 2,
};

// Quarter turns.
enum class PuzzlePieceDirection { Up = 0, Right = 1, Down = 2, Left = 3 };

// A piece that has left the tray.
struct PuzzlePieceSaveData {
  // In the board's space.
  Vec2 position;
  Vec2Int boardLocation;
  PuzzlePieceState state = PuzzlePieceState::Tray;
  PuzzlePieceDirection direction = PuzzlePieceDirection::Up;
  // An index into the puzzle's clusters at the time of the save; -1 for a single piece.
  int clusterId = 0;

  void Members(auto& member) {
    member("position", position);
    member("boardLocation", boardLocation);
    member("state", state);
    member("direction", direction);
    member("clusterId", clusterId);
  }
};

struct PuzzlePieceTrayData {
  Vec2 position;
  Vec2Int boardLocation;
  PuzzlePieceDirection direction = PuzzlePieceDirection::Up;
  int clusterId = 0;
  // The place in the tray of the piece, or of its cluster's proxy.
  int indexInTray = 0;

  void Members(auto& member) {
    member("position", position);
    member("boardLocation", boardLocation);
    member("direction", direction);
    member("clusterId", clusterId);
    member("indexInTray", indexInTray);
  }
};

struct SavedGameData {
  std::string puzzleId;
  std::string settingsId;
  // Not a date: the total play time, in milliseconds.
  std::int64_t saveTime = 0;
  std::string pictureURL;
  // Free hints used.
  int autoSnapCount = 0;
  // Per cent.
  int lastPuzzleProgress = 0;
  int hintUseCount = 0;
  // Both 0 except in the journey's save.
  std::int64_t journeyId = 0;
  int journeyLevel = 0;
  std::vector<PuzzlePieceSaveData> data;
  std::vector<PuzzlePieceTrayData> trayData;

  void Members(auto& member) {
    member("puzzleId", puzzleId);
    member("settingsId", settingsId);
    member("saveTime", saveTime);
    member("pictureURL", pictureURL);
    member("autoSnapCount", autoSnapCount);
    member("lastPuzzleProgress", lastPuzzleProgress);
    member("hintUseCount", hintUseCount);
    member("journeyId", journeyId);
    member("journeyLevel", journeyLevel);
    member("data", data);
    member("trayData", trayData);
  }
};

}  // namespace tesselko
