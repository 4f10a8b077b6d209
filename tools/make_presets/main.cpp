// make-presets MANIFEST RESOURCES: writes the pictures that ship with the game, and their list, into RESOURCES.
// They are the first pictures of the content server's "New" category, so the first screen needs no download.

#include <cstdio>
#include <cstdlib>
#include <future>

#include <fmt/core.h>

#include "content_server/Answers.h"
#include "content_server/ContentServer.h"
#include "content_server/Render.h"
#include "content_server/Site.h"
#include "engine/io/Files.h"

namespace {

using namespace tesselko::server;

constexpr int ThumbnailPixels = 512;

void Write(const std::filesystem::path& file, std::string_view content) {
  if (const auto written = engine::Files::Write(file, content); !written) throw std::runtime_error(written.error);
}

void WritePictures(const Picture& picture, const std::filesystem::path& folder) {
  Write(folder / (picture.code + ".jpg"), Render(picture.rendition.Resized(ThumbnailPixels)));
  Write(folder / (picture.code + "_big.jpg"), Render(picture.rendition));
}

// The moving picture of the video test scene and the showcase.
void WriteClip(const Picture& picture, const std::filesystem::path& file) {
  Rendition clip = picture.rendition.Resized(ThumbnailPixels);
  clip.format = Rendition::Format::Video;
  Write(file, Render(clip));
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: make-presets MANIFEST RESOURCES");
  const std::filesystem::path resources = argv[2];
  const Catalogue catalogue(Manifest::Load(argv[1]), {});

  std::vector<std::future<void>> jobs;
  for (const Picture& picture : catalogue.Presets()) {
    jobs.push_back(std::async(std::launch::async, WritePictures, picture, resources / "PrePic"));
  }
  WriteClip(catalogue.Presets().front(), resources / "TestClip.mp4");
  for (auto& job : jobs) job.get();

  const Answers answers(catalogue, ContentServer::SiteUrlFor(ContentServer::DefaultPort) + Site::FilePath, {});
  Write(resources / "CategoryPresetData.json", answers.PresetData().dump(2));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "make-presets: {}\n", error.what());
  return EXIT_FAILURE;
}
