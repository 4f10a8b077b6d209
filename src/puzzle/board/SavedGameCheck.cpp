/*
 * Makes a loaded save fit the cut puzzle, so that the restore can look up pieces and clusters
 * directly. First each piece gets one record, then cluster ids and tray places are renumbered from
 * 0, and at last positions, directions and counters are brought into range. Damaged parts are
 * replaced or dropped; the save as a whole is not refused.
 */
#include "puzzle/board/SavedGameCheck.h"

#include <limits>
#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace tesselko {
namespace {

constexpr int NoCluster = -1;
constexpr int EndOfTray = std::numeric_limits<int>::max();
// Far beyond any board area, yet small enough to calculate with.
constexpr float FarthestBoardUnits = 1e5f;
constexpr std::int64_t LongestPlayMilliseconds = std::int64_t{1} << 53;

void KeepOneRecordForEachPiece(SavedGameData& save, const PuzzleData& cut) {
  std::vector<bool> recorded(cut.polygons.size());
  const auto claim = [&](Vec2Int cell) {
    // The bounds test must come first, since the index of a cell outside would miss the list.
    if (!cut.Contains(cell) || recorded[cut.IndexOf(cell)]) return false;
    recorded[cut.IndexOf(cell)] = true;
    return true;
  };

  for (const PuzzlePieceSaveData& record : std::exchange(save.data, {})) {
    if (!cut.Contains(record.boardLocation)) Log::Error("Fake save file located, please clear it {}", save.puzzleId);
    // Any other state drops the record, and the piece can still be claimed by a tray record or by
    // the last loop.
    const bool isOutOfTray = record.state == PuzzlePieceState::Overlay || record.state == PuzzlePieceState::Board;
    if (isOutOfTray && claim(record.boardLocation)) save.data.push_back(record);
  }
  for (const PuzzlePieceTrayData& record : std::exchange(save.trayData, {})) {
    if (claim(record.boardLocation)) save.trayData.push_back(record);
  }
  for (const Polygon& polygon : cut.polygons) {
    if (!claim(polygon.location)) continue;
    save.trayData.push_back({.boardLocation = polygon.location, .clusterId = NoCluster, .indexInTray = EndOfTray});
  }
}

// Gives each group of fields the rank of its key.
template <class Key>
void Renumber(const std::map<Key, std::vector<int*>>& groups) {
  int rank = 0;
  for (const auto& [key, fields] : groups) {
    for (int* field : fields) *field = rank;
    ++rank;
  }
}

void RenumberClusters(SavedGameData& save) {
  // By old id, and whether it is in the tray.
  std::map<std::pair<int, bool>, std::vector<int*>> clusters;
  // Keeps a pointer to the field for Renumber to fill later, so the record lists must not grow in
  // between. Negative ids end as NoCluster. An id 3 found both on the board and in the tray stands
  // for two clusters; if there are no others, they become 0 and 1.
  const auto note = [&](int& id, bool inTray) {
    if (id >= 0) clusters[{id, inTray}].push_back(&id);
    id = NoCluster;
  };
  for (PuzzlePieceSaveData& record : save.data) {
    if (record.state == PuzzlePieceState::Board) record.clusterId = NoCluster;
    note(record.clusterId, false);
  }
  for (PuzzlePieceTrayData& record : save.trayData) note(record.clusterId, true);
  Renumber(clusters);
}

void RenumberTray(std::vector<PuzzlePieceTrayData>& tray) {
  // An old index, and the place in the file that settles a tie.
  using Slot = std::pair<int, std::size_t>;
  std::map<int, Slot> clusterSlots;
  std::map<Slot, std::vector<int*>> items;
  for (std::size_t place = 0; place < tray.size(); ++place) {
    PuzzlePieceTrayData& record = tray[place];
    Slot slot{record.indexInTray, place};
    // Cluster members share the slot of the first one met. Old indexes 5, 5, 2 of loose pieces
    // become 1, 2, 0; if the first and third are one cluster, they become 0, 1, 0.
    if (record.clusterId != NoCluster) slot = clusterSlots.try_emplace(record.clusterId, slot).first->second;
    items[slot].push_back(&record.indexInTray);
  }
  Renumber(items);
}

void BringPosesIntoRange(auto& records) {
  for (auto& record : records) {
    // Clamping can't repair a NaN, so such a position becomes zero.
    record.position =
        IsFinite(record.position) ? glm::clamp(record.position, -FarthestBoardUnits, FarthestBoardUnits) : Vec2();
    if (record.direction < PuzzlePieceDirection::Up || record.direction > PuzzlePieceDirection::Left) {
      record.direction = PuzzlePieceDirection::Up;
    }
  }
}

}  // namespace

SavedGameData CheckSavedGame(SavedGameData save, const PuzzleData& cut) {
  // The order matters: RenumberClusters must see only the surviving records to leave no gaps, and
  // RenumberTray needs its NoCluster values to tell loose pieces from clusters.
  KeepOneRecordForEachPiece(save, cut);
  RenumberClusters(save);
  RenumberTray(save.trayData);
  BringPosesIntoRange(save.data);
  BringPosesIntoRange(save.trayData);
  save.saveTime = Clamp<std::int64_t>(save.saveTime, 0, LongestPlayMilliseconds);
  save.autoSnapCount = std::max(save.autoSnapCount, 0);
  return save;
}

}  // namespace tesselko
