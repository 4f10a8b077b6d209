/*
 * Provides the three pictures of a journey's map, from disk where a copy can be loaded and from
 * the network otherwise. `EnsureJourneyTextures` loads them one after another, filling both the
 * result and the members that hold the latest ones. `LoadSingleTexture` decodes a download before
 * it saves it, and a failed save does not fail the load.
 */
#include "progress/journey/JourneyTextureLoader.h"

#include "content/net/PictureDecoder.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "progress/journey/JourneyDataManager.h"

namespace tesselko {
namespace {

FileResult WriteAsPng(const std::filesystem::path& file, const std::string& picture) {
  // Data that already begins as a PNG is written byte for byte. Other formats are converted, so
  // that the content fits the file's name.
  if (picture.starts_with("\x89PNG")) return Files::Write(file, picture);
  return Files::Write(file, ImageCodec::EncodePng(ImageCodec::Decode(picture).bitmap));
}

}  // namespace

JourneyTextureLoader& JourneyTextureLoader::Instance() {
  return Global<JourneyTextureLoader>();
}

Task<NetResult<std::optional<JourneyLocalTextures>>> JourneyTextureLoader::EnsureJourneyTextures(
    std::optional<JourneyData> journey) {
  if (!journey) co_return {.message = "JourneyData is null"};

  // The references lead to `journey` and `textures`, which live in this coroutine and so stay
  // valid across the waits in the loop.
  struct Picture {
    const std::string& url;
    const char* fileName;
    TexturePtr& result;
    TexturePtr& latest;
  };
  JourneyLocalTextures textures;
  const Picture pictures[] = {{journey->bgPicUrl, "bg.png", textures.Bg, bg},
                              {journey->awardIcon, "award.png", textures.Award, awardIcon},
                              {journey->normalStepIcon, "normal.png", textures.Normal, normalIcon}};

  // Each journey has a folder of its own, since the file names are the same for all and an old
  // picture would otherwise pass for a new one.
  const auto folder = JourneyDataManager::GetSaveFolder() / "Journey" / std::to_string(journey->journeyId);
  for (const Picture& picture : pictures) {
    auto loaded = co_await LoadSingleTexture(picture.url, folder / picture.fileName);
    // One failure ends the whole call without textures, though pictures loaded before it stay in
    // their members.
    if (!loaded.success) co_return {.message = std::move(loaded.message)};
    picture.result = picture.latest = loaded.result;
  }
  co_return {.success = true, .result = std::move(textures)};
}

Task<NetResult<TexturePtr>> JourneyTextureLoader::LoadSingleTexture(std::string url, std::filesystem::path file) {
  if (Files::Exists(file)) {
    // A copy that fails to load is not final: the call goes on to the download.
    auto kept = co_await PictureDecoder::LoadOrDiscard(file);
    if (kept.success) co_return kept;
    Log::Warning("Fetching {} again: {}", file.string(), kept.message);
  }

  HttpResponse response = co_await Http::Send({.url = url});
  if (!response.Ok()) co_return {.message = "Download failed: " + response.error};
  auto fetched = co_await PictureDecoder::Decode(response.body);
  // Returning here keeps content that cannot be decoded from being written to disk.
  if (!fetched.success) co_return {.message = "Texture content is null"};

  // The map can show without its copy on disk.
  const FileResult written =
      co_await RunOnWorker([file, body = std::move(response.body)] { return WriteAsPng(file, body); });
  // The body was moved to the worker, so decoding had to be finished before.
  if (!written) Log::Error("Failed to save journey picture: {}", written.error);
  co_return fetched;
}

}  // namespace tesselko
