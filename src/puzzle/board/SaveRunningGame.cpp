/*
 * Turns a running puzzle into a record and hands it to the store with facts about its picture.
 * Each piece goes into one of two lists by its state: those in the tray with their order there,
 * the others with a position relative to the board. Cluster membership is written as a number in
 * both lists, and pieces with the same number belong together. The puzzle is only read.
 */
#include "puzzle/board/SaveRunningGame.h"

#include <algorithm>

#include "content/pictures/BasePictureItemViewData.h"
#include "progress/journey/JourneyDataManager.h"
#include "puzzle/board/Puzzle.h"

namespace tesselko::SaveGameService {
namespace {

// The id is the cluster's place in the puzzle's list, so it holds only until that list changes; a
// piece of the second cluster gets 1. A loose piece has a null cluster, which is not found, and
// gets -1.
int ClusterId(const Puzzle& puzzle, const PuzzlePiece& piece) {
  const Puzzle::ClusterList& clusters = puzzle.Clusters();
  const auto place = std::ranges::find(clusters, piece.Cluster(), &std::unique_ptr<PuzzlePieceCluster>::get);
  return place == clusters.end() ? -1 : static_cast<int>(place - clusters.begin());
}

// A piece under a finger is on another layer, and its own position means nothing on the board.
Vec2 PositionOnBoard(const Puzzle& puzzle, const PuzzlePiece& piece) {
  const Node& node = piece.GetNode();
  return node.Parent() == &puzzle.GetNode() ? node.LocalPosition() : puzzle.GetNode().ToLocal(node.Position());
}

PictureFacts FactsOf(const BasePictureItemViewData* picture) {
  if (!picture) return {};
  // A picture without journey data gets the default level, so the fields below can be read without
  // a test.
  const JourneyItemData level = picture->mJourneyItemData.value_or(JourneyItemData{});
  return {.pictureType = picture->PictureType(),
          .categoryId = picture->CategoryID(),
          .pictureSource = picture->PictureSource(),
          .journeyId = level.JourneyId,
          .journeyLevel = level.LevelData.level};
}

}  // namespace

void SaveGame(const Puzzle& puzzle, int puzzleProgress) {
  if (!puzzle.IsActive()) return;
  Store(Capture(puzzle, puzzleProgress), FactsOf(puzzle.CurPictureItemViewData().get()),
        JourneyDataManager::Instance());
}

SavedGameData Capture(const Puzzle& puzzle, int puzzleProgress) {
  const PuzzleData& cut = *puzzle.GetPuzzleData();
  SavedGameData save{.puzzleId = cut.puzzleId,
                     .settingsId = cut.settingsId,
                     .saveTime = puzzle.GetTotalGameTime(),
                     .pictureURL = cut.pictureURL,
                     .autoSnapCount = puzzle.GetUsedAutoSnapCount(),
                     .lastPuzzleProgress = puzzleProgress,
                     .trayData = GetTrayData(puzzle)};
  for (const PuzzlePiece* piece : puzzle.PuzzlePieces()) {
    // GetTrayData has recorded these already; a second record would give the piece two places.
    if (piece->State() == PuzzlePieceState::Tray) continue;
    save.data.push_back({.position = PositionOnBoard(puzzle, *piece),
                         .boardLocation = piece->Location(),
                         .state = piece->State(),
                         .direction = piece->Direction(),
                         .clusterId = ClusterId(puzzle, *piece)});
  }
  return save;
}

std::vector<PuzzlePieceTrayData> GetTrayData(const Puzzle& puzzle) {
  std::vector<PuzzlePieceTrayData> tray;
  for (const PuzzlePiece* piece : puzzle.PuzzlePieces()) {
    if (piece->State() != PuzzlePieceState::Tray) continue;
    tray.push_back({.position = piece->GetNode().LocalPosition(),
                    .boardLocation = piece->Location(),
                    .direction = piece->Direction(),
                    .clusterId = ClusterId(puzzle, *piece),
                    .indexInTray = piece->ItemNode().SiblingIndex()});
  }
  return tray;
}

}  // namespace tesselko::SaveGameService
