/*
 * Lays out everything the content server offers: free categories, collections, a journey and a
 * picture for each day. The constructor fills the categories, the journey steps and a map from
 * file names to renditions, which say how to make a file from its source. FindFile answers from
 * that map, and derives smaller sizes and daily pictures from the name alone. Categories, steps
 * and files are linked by the names that Picture makes, so a picture has to be published under the
 * same values it is listed with.
 */
#include "content_server/Catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/core.h>

namespace tesselko::server {
namespace {

constexpr int FirstSubjectId = 201;
constexpr int FirstCollectionId = 900'001;
constexpr int FirstJourneyPictureId = 1'000'001;
constexpr int FirstDailyPictureId = 2'000'000;
constexpr const char* ForYouCode = "C20250515103709A008";

constexpr std::size_t MinNewCount = 121;  // More than two of the home list's pages.
constexpr std::size_t ForYouStride = 4;
constexpr std::size_t VideoStride = 23;
constexpr std::size_t FirstVideoPlace = 1;

constexpr int JourneyLength = 75;
// The last award falls on the last level, so the two constants have to change together.
constexpr std::array AwardLevels{3, 8, 14, 20, 28, 36, 44, 52, 60, 68, 75};

constexpr int PicturePixels = 1440;
constexpr int PostcardPixels = 1024;
constexpr int VideoPixels = 720;
constexpr int CoverWidthPixels = 1280;
constexpr int CoverHeightPixels = 720;
constexpr int JourneyWidthPixels = 1080;
constexpr int JourneyHeightPixels = 2160;
constexpr int JourneyIconPixels = 256;
constexpr Crop JourneyHeadCrop{.y = 0.195f};

// Each shelf starts at another pass over a source's crops, so that the same source looks different on each.
enum class Shelf : std::size_t { Journey = 1, Daily = 2, Collection = 3 };

// Numbers the variants by whole passes over the crops. For a source with 3 crops, the Daily shelf
// starts at 6, and round 4 gives 6 + 4 % 3 = 7.
Crop VariantFor(Shelf shelf, const Source& source, std::size_t round) {
  return source.Variant(static_cast<std::size_t>(shelf) * source.crops.size() + round % source.crops.size());
}

Rendition Square(const Source& source, Crop crop) {
  return {source.file, crop, PicturePixels, PicturePixels};
}

Rendition Wide(const std::filesystem::path& file, Crop crop) {
  return {file, crop, CoverWidthPixels, CoverHeightPixels};
}

int SubjectId(std::size_t subject) {
  return FirstSubjectId + static_cast<int>(subject);
}

std::string CategoryCode(int id) {
  return fmt::format("C{}", id);
}

// One crop of every source, then a second of every source, and so on: twins end up a whole round apart.
std::vector<Picture> DealPictures(const std::vector<Source>& sources) {
  std::size_t listedCount = 0;
  for (const Source& source : sources) listedCount += source.crops.size();
  // If the sources list enough crops, a source drops out once its own are used up. Otherwise all
  // sources go on for full rounds, which may overshoot: 50 sources with one crop each give 150
  // pictures, not 121. There must be at least one source, as the loop ends by adding pictures.
  const bool needsExtras = listedCount < MinNewCount;

  std::vector<Picture> pictures;
  for (std::size_t round = 0; pictures.size() < std::max(listedCount, MinNewCount); ++round) {
    for (const Source& source : sources) {
      if (round >= source.crops.size() && !needsExtras) continue;
      const std::size_t place = pictures.size();
      // The place serves as the age, so the first picture dealt is the newest. Ids are one higher.
      Picture picture{.id = static_cast<int>(place) + 1,
                      .code = fmt::format("{}-{}", source.id, round + 1),
                      .rendition = Square(source, source.Variant(round)),
                      .categoryIds = {SubjectId(source.subject), Catalogue::NewCategoryId},
                      .age = static_cast<int>(place),
                      .hasVideo = place % VideoStride == FirstVideoPlace};
      // Places 3, 7, 11 and so on also go to this category.
      if (place % ForYouStride == ForYouStride - 1) picture.categoryIds.push_back(Catalogue::ForYouCategoryId);
      pictures.push_back(std::move(picture));
    }
  }
  return pictures;
}

}  // namespace

// The collections continue the ages of the free pictures, so the free categories have to be there
// first.
Catalogue::Catalogue(Manifest pictures, const std::filesystem::path& journeyArt) : manifest(std::move(pictures)) {
  AddFreeCategories();
  AddCollections();
  AddJourney(journeyArt);
}

void Catalogue::AddFreeCategories() {
  // This category must stay first: AddCollections and Presets reach it as the front of the list.
  categories.push_back({NewCategoryId, CategoryCode(NewCategoryId), "New"});
  categories.push_back({ForYouCategoryId, ForYouCode, "For You"});
  for (std::size_t subject = 0; subject < manifest.subjects.size(); ++subject) {
    categories.push_back({SubjectId(subject), CategoryCode(SubjectId(subject)), manifest.subjects[subject]});
  }
  for (const Picture& picture : DealPictures(manifest.sources)) {
    Publish(picture);
    // The categories were all added above, because the search result is used unchecked. Each one
    // receives its own copy of the picture.
    for (const int id : picture.categoryIds)
      std::ranges::find(categories, id, &Category::id)->pictures.push_back(picture);
  }
  // The cover is the newest picture of the category. Every subject therefore needs at least one
  // source.
  for (Category& category : categories) category.coverName = category.pictures.front().FileName();
}

void Catalogue::AddCollections() {
  // Ages run on from the free pictures and through all collections, which keeps the ids distinct.
  // After 130 free pictures, the first one here has age 130 and id 131.
  int age = static_cast<int>(categories.front().pictures.size());
  for (std::size_t number = 0; number < manifest.collections.size(); ++number) {
    const CollectionPlan& plan = manifest.collections[number];
    const int id = FirstCollectionId + static_cast<int>(number);
    Category collection{id,  CategoryCode(id), plan.name, plan.description, fmt::format("cover-{}.jpg", plan.cover.id),
                        true};
    files[collection.coverName] = Wide(plan.cover.file, plan.cover.crops.front());
    for (std::size_t place = 0; place < plan.sources.size(); ++place, ++age) {
      const Source& source = plan.sources[place];
      collection.pictures.push_back({.id = age + 1,
                                     .code = fmt::format("set{}-{}", number + 1, source.id),
                                     .rendition = Square(source, VariantFor(Shelf::Collection, source, place / 4)),
                                     .categoryIds = {id},
                                     .age = age});
      Publish(collection.pictures.back());
    }
    categories.push_back(std::move(collection));
  }
}

void Catalogue::AddJourney(const std::filesystem::path& art) {
  using enum Rendition::Format;
  files[JourneyBackgroundName] = {art / "bg.png", {}, JourneyWidthPixels, JourneyHeightPixels, Png};
  files[JourneyAwardIconName] = {art / "award.png", {}, JourneyIconPixels, JourneyIconPixels, Png};
  files[JourneyNormalIconName] = {art / "normal.png", {}, JourneyIconPixels, JourneyIconPixels, Png};
  files[JourneyHeadName] = Wide(art / "bg.png", JourneyHeadCrop);

  for (int level = 1; level <= JourneyLength; ++level) {
    const std::size_t place = level - 1;
    // The sources take turns, and the crop moves on after a full turn. With 30 sources, level 31
    // returns to the first source in round 1.
    const Source& source = manifest.sources[place % manifest.sources.size()];
    const Crop crop = VariantFor(Shelf::Journey, source, place / manifest.sources.size());
    JourneyStep step{{.id = FirstJourneyPictureId + level - 1,
                      .code = fmt::format("level{}-{}", level, source.id),
                      .rendition = Square(source, crop)}};
    Publish(step.picture);
    if (std::ranges::find(AwardLevels, level) != AwardLevels.end()) {
      step.postcardName = "postcard-" + step.picture.FileName();
      // A postcard is the level's own picture at a smaller size, published under a name of its
      // own.
      files[*step.postcardName] = step.picture.rendition.Resized(PostcardPixels);
    }
    journey.push_back(std::move(step));
  }
}

// Makes the picture's file available to FindFile, and its video too if it has one. The video has
// the same source and crop, but its own size and format.
void Catalogue::Publish(const Picture& picture) {
  files[picture.FileName()] = picture.rendition;
  if (!picture.hasVideo) return;
  Rendition video = picture.rendition.Resized(VideoPixels);
  video.format = Rendition::Format::Video;
  files[picture.VideoName()] = video;
}

const Category* Catalogue::FindCategory(std::int64_t id) const {
  const auto found = std::ranges::find(categories, id, &Category::id);
  // Null means that there is no such category. Otherwise the pointer leads into the catalogue's
  // own list.
  return found == categories.end() ? nullptr : &*found;
}

std::span<const Picture> Catalogue::Presets() const {
  // The manifest must not ask for more presets than the first category holds.
  return std::span(categories.front().pictures).first(manifest.presetCount);
}

Picture Catalogue::DailyPicture(Date date) const {
  // Counts days from 1 January 1970. Earlier days would be negative, so they are mirrored: 31
  // December 1969 gets the same number as 2 January 1970.
  const auto day = static_cast<std::size_t>(std::abs(std::chrono::sys_days(date).time_since_epoch().count()));
  const Source& source = manifest.sources[day % manifest.sources.size()];
  return {.id = FirstDailyPictureId + static_cast<int>(day),
          .code = fmt::format("{}-{}", FormatDate(date), source.id),
          .rendition = Square(source, VariantFor(Shelf::Daily, source, day / manifest.sources.size())),
          .categoryIds = {SubjectId(source.subject)}};
}

// Takes a size out of the name and looks up the rest: cover-7_360x360.jpg is cover-7.jpg at 360
// pixels. The last underscore is taken as the start of the size, and a name without one asks for
// the full size.
std::optional<Rendition> Catalogue::FindFile(const std::string& name) const {
  const std::size_t suffix = name.rfind('_');
  if (suffix == std::string::npos) return FindFullSize(name);

  int edge = 0;
  std::from_chars(name.data() + suffix + 1, name.data() + name.size(), edge);
  const std::string size = fmt::format("_{0}x{0}", edge);
  // Comparing with the rewritten size refuses sides that differ, leading zeros and missing digits.
  // Sizes above that of a full picture are refused too.
  if (edge < 1 || edge > PicturePixels || name.compare(suffix, size.size(), size) != 0) return std::nullopt;
  const auto full = FindFullSize(std::string(name).erase(suffix, size.size()));
  // Videos are offered in their one size.
  if (!full || full->format == Rendition::Format::Video) return std::nullopt;
  return full->Resized(edge);
}

std::optional<Rendition> Catalogue::FindFullSize(const std::string& name) const {
  if (const auto found = files.find(name); found != files.end()) return found->second;
  // There is a picture for every day there will ever be, so those are worked out from the date that leads the name.
  if (const auto date = ParseDate(name.substr(0, std::string_view("yyyy-MM-dd").size()))) {
    // The rest of the name must match as well, so a date followed by another source's id finds
    // nothing.
    if (const Picture picture = DailyPicture(*date); picture.FileName() == name) return picture.rendition;
  }
  return std::nullopt;
}

}  // namespace tesselko::server
