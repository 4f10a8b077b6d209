/*
 * Builds the list of source pictures, either from a JSON manifest or from a folder of sub-folders.
 * Both ways collect the sources subject by subject, spread the subjects evenly with Interleave(),
 * and then copy sources into collection plans. Load() first moves the presets to the front and
 * leaves them out of the spreading, while Scan() has no presets. Source::Variant() later derives
 * further crops from the listed ones.
 */
#include "content_server/Manifest.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content_server/Fingerprint.h"
#include "engine/core/Strings.h"

namespace tesselko::server {
namespace {

namespace fs = std::filesystem;

constexpr float TighteningStep = 0.09f;
constexpr std::size_t TighteningSteps = 4;
constexpr std::size_t FolderCollectionCount = 4;
constexpr std::size_t FolderCollectionSize = 8;

// Spreads every subject evenly over the whole list.
void Interleave(std::span<Source> sources, std::size_t subjectCount) {
  std::vector<float> sizes(subjectCount);
  for (const Source& source : sources) ++sizes[source.subject];
  std::vector<float> seen(subjectCount);
  std::map<std::string, float> places;
  for (const Source& source : sources) places[source.id] = (seen[source.subject]++ + 0.5f) / sizes[source.subject];
  std::ranges::sort(sources, {}, [&](const Source& source) { return std::pair{places[source.id], source.subject}; });
}

std::vector<Source>::iterator Find(std::vector<Source>& sources, const std::string& id) {
  const auto found = std::ranges::find(sources, id, &Source::id);
  if (found == sources.end()) throw std::runtime_error(fmt::format("The manifest has no picture \"{}\"", id));
  return found;
}

Source ReadSource(const nlohmann::json& entry, std::size_t subject) {
  Source source{.id = entry.at("id"), .file = entry.at("file").get<std::string>(), .subject = subject};
  for (const auto& crop : entry.at("crops")) source.crops.push_back({crop.at(0), crop.at(1), crop.at(2)});
  // Variant() divides by the number of crops, so there must be at least one.
  if (source.crops.empty()) source.crops.emplace_back();
  if (!fs::exists(source.file)) {
    throw std::runtime_error(fmt::format("{} is missing: run scripts/install-packages", source.file.string()));
  }
  return source;
}

bool IsPicture(const fs::path& file) {
  const std::string extension = engine::ToLower(file.extension().string());
  return fs::is_regular_file(file) && (extension == ".jpg" || extension == ".jpeg" || extension == ".png");
}

// A directory iterator has no set order; sorting keeps subject indices and picture order the same
// on each run.
std::set<fs::path> SortedEntries(const fs::path& folder) {
  return {fs::directory_iterator(folder), fs::directory_iterator()};
}

}  // namespace

// With two crops, numbers 0 and 1 are the crops as listed, 2 and 3 their mirror images, and 4 and
// 5 are plain again at 0.91 of the size. After 0.82 and 0.73 the size starts over, so number 16
// equals number 0.
Crop Source::Variant(std::size_t number) const {
  Crop crop = crops[number % crops.size()];
  const std::size_t round = number / crops.size();
  crop.mirrored = round % 2 == 1;
  crop.size *= 1.0f - TighteningStep * static_cast<float>(round / 2 % TighteningSteps);
  return crop;
}

Manifest Manifest::Load(const fs::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
  const auto json = nlohmann::json::parse(stream);

  Manifest manifest;
  for (const auto& subject : json.at("subjects")) {
    for (const auto& entry : subject.at("sources")) {
      // The subject's name is added only after its sources, so the current count is its index.
      manifest.sources.push_back(ReadSource(entry, manifest.subjects.size()));
    }
    manifest.subjects.push_back(subject.at("name"));
  }

  auto presetsEnd = manifest.sources.begin();
  for (const auto& id : json.at("presets")) {
    const auto preset = Find(manifest.sources, id);
    // Rotating moves one preset to the end of the preset block and keeps the others in order: with
    // A B C D and presets C, A the result is C A B D. A preset listed twice is already inside the
    // block and is skipped.
    if (preset >= presetsEnd) presetsEnd = std::rotate(presetsEnd, preset, preset + 1);
  }
  manifest.presetCount = presetsEnd - manifest.sources.begin();
  Interleave({presetsEnd, manifest.sources.end()}, manifest.subjects.size());

  for (const auto& entry : json.at("collections")) {
    CollectionPlan plan{entry.at("name"), entry.at("description"), *Find(manifest.sources, entry.at("cover"))};
    // The cover is a copy, so its single crop leaves the listed source as it was.
    plan.cover.crops = {{.y = entry.at("coverY")}};
    for (const auto& id : entry.at("sources")) plan.sources.push_back(*Find(manifest.sources, id));
    manifest.collections.push_back(std::move(plan));
  }
  return manifest;
}

Manifest Manifest::Scan(const fs::path& folder) {
  Manifest manifest;
  for (const fs::path& subject : SortedEntries(folder)) {
    if (!fs::is_directory(subject)) continue;
    const std::size_t before = manifest.sources.size();
    for (const fs::path& file : SortedEntries(subject)) {
      if (!IsPicture(file)) continue;
      // The path is relative to the scanned folder, so moving the whole folder keeps the ids, but
      // renaming a picture or its sub-folder changes them.
      const std::string id = Fingerprint(file.lexically_relative(folder).string());
      manifest.sources.push_back({id, fs::absolute(file), {Crop{}}, manifest.subjects.size()});
    }
    // A sub-folder without pictures gets no name, and the next one takes its index.
    if (manifest.sources.size() > before) manifest.subjects.push_back(subject.filename().string());
  }
  if (manifest.sources.empty()) {
    throw std::runtime_error(fmt::format("No sub-folder of {} holds a JPEG or PNG picture", folder.string()));
  }
  Interleave(manifest.sources, manifest.subjects.size());

  for (std::size_t number = 0; number < FolderCollectionCount; ++number) {
    CollectionPlan plan{fmt::format("Collection {}", number + 1), "A selection of your own pictures"};
    for (std::size_t place = 0; place < std::min(FolderCollectionSize, manifest.sources.size()); ++place) {
      // Each collection starts nine places after the last and wraps around: of 20 pictures, the
      // third takes 18, 19 and then 0 to 5.
      plan.sources.push_back(manifest.sources[(number * (FolderCollectionSize + 1) + place) % manifest.sources.size()]);
    }
    plan.cover = plan.sources.front();
    manifest.collections.push_back(std::move(plan));
  }
  return manifest;
}

}  // namespace tesselko::server
