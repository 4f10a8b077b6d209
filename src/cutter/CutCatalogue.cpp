/*
 * Reads cuts.json into one PuzzleSettings for each settings entry. The entry structs mirror the
 * file and name their fields to the JSON reader through Members; Load then turns the edge names in
 * them into measured edges. BuildEdge looks up the knots, lets Modify change them word by word,
 * and only then asks EdgeThrough for the curve. An unknown edge or modifier throws, so the caller
 * gets no partial list.
 */
#include "cutter/CutCatalogue.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "cutter/EdgeKnots.h"
#include "engine/core/Strings.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace tesselko::CutCatalogue {
namespace {

// By name, knots as [x, y, heading].
using EdgeTable = std::map<std::string, std::vector<std::vector<float>>>;

struct ShapeEntry {
  int x = 0;
  int y = 0;
  std::string top, right, bottom, left;

  void Members(auto& member) {
    member("x", x);
    member("y", y);
    member("top", top);
    member("right", right);
    member("bottom", bottom);
    member("left", left);
  }
};

struct SettingsEntry {
  PuzzleSettings settings;
  std::vector<ShapeEntry> specialPieceRules;

  // edgeOptions and randomSpecialPieceShapes have no key here: Load fills them from the lists that
  // all settings share.
  void Members(auto& member) {
    member("id", settings.id);
    member("rows", settings.rows);
    member("columns", settings.columns);
    member("specialPieceRules", specialPieceRules);
    member("enableRandomSpecialPieces", settings.enableRandomSpecialPieces);
    member("randomSpecialPieceInterval", settings.randomSpecialPieceInterval);
  }
};

struct CatalogueFile {
  EdgeTable edges;
  std::vector<std::string> presets;
  std::vector<ShapeEntry> specialPieces;
  std::vector<SettingsEntry> settings;

  void Members(auto& member) {
    member("edges", edges);
    member("presets", presets);
    member("specialPieces", specialPieces);
    member("settings", settings);
  }
};

// Changes the knots in place. A knot at (0.3, 0.1) heading 40 becomes (0.3, -0.1) heading -40 when
// inward, and (0.7, 0.1) heading -40 when mirrored.
void Modify(std::vector<EdgeKnot>& knots, const std::string& modifier) {
  if (modifier == "inward") {
    for (EdgeKnot& knot : knots) knot = {{knot.position.x, -knot.position.y}, -knot.headingDegrees};
  } else if (modifier == "mirrored") {
    // The mirrored edge must still run from x = 0 to x = 1, so the order turns round too.
    // Reflection makes a heading h into 180 - h, and running backwards adds 180, which leaves -h.
    std::ranges::reverse(knots);
    for (EdgeKnot& knot : knots) knot = {{1.0f - knot.position.x, knot.position.y}, -knot.headingDegrees};
  } else {
    throw std::invalid_argument("Unknown edge modifier: " + modifier);
  }
}

Edge BuildEdge(const std::string& use, const EdgeTable& edges) {
  // An unnamed side gets an edge without points, which is not drawable.
  if (use.empty()) return {};
  const std::vector<std::string> words = Split(use, ' ');
  const auto entry = edges.find(words.front());
  if (entry == edges.end()) throw std::invalid_argument("Unknown edge: " + use);

  std::vector<EdgeKnot> knots;
  // at() throws on a knot with fewer than three numbers.
  for (const auto& knot : entry->second) knots.push_back({{knot.at(0), knot.at(1)}, knot.at(2)});
  for (const std::string& modifier : std::span(words).subspan(1)) Modify(knots, modifier);
  return EdgeThrough(knots);
}

std::vector<SpecialPuzzlePieceRule> BuildRules(const std::vector<ShapeEntry>& shapes, const EdgeTable& edges) {
  std::vector<SpecialPuzzlePieceRule> rules;
  rules.reserve(shapes.size());
  for (const ShapeEntry& shape : shapes) {
    // Flag and edge come from the same name, so a side without one is switched off.
    rules.push_back({.x = shape.x,
                     .y = shape.y,
                     .useTopEdge = !shape.top.empty(),
                     .topEdge = BuildEdge(shape.top, edges),
                     .useRightEdge = !shape.right.empty(),
                     .rightEdge = BuildEdge(shape.right, edges),
                     .useBottomEdge = !shape.bottom.empty(),
                     .bottomEdge = BuildEdge(shape.bottom, edges),
                     .useLeftEdge = !shape.left.empty(),
                     .leftEdge = BuildEdge(shape.left, edges)});
  }
  return rules;
}

}  // namespace

std::vector<PuzzleSettings> Load() {
  const std::optional<std::string> text = Resources::Read("cuts.json");
  if (!text) throw std::runtime_error("The resource cuts.json is missing");
  const auto file = Json::Read<CatalogueFile>(*text, JsonMapping::Plain);

  std::vector<Edge> presets;
  for (const std::string& use : file.presets) presets.push_back(BuildEdge(use, file.edges));
  const std::vector<SpecialPuzzlePieceRule> shapes = BuildRules(file.specialPieces, file.edges);

  std::vector<PuzzleSettings> all;
  for (const SettingsEntry& entry : file.settings) {
    // The reference holds only until the next emplace_back, so the entry is finished within this
    // pass.
    PuzzleSettings& settings = all.emplace_back(entry.settings);
    settings.edgeOptions = presets;
    settings.specialPieceRules = BuildRules(entry.specialPieceRules, file.edges);
    settings.randomSpecialPieceShapes = shapes;
  }
  return all;
}

}  // namespace tesselko::CutCatalogue
