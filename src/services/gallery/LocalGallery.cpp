/*
 * Saves pictures as PNG files under the picture folder. The path is worked out on the calling
 * thread; encoding and writing run on a worker. A failure is logged and returned as an
 * unsuccessful result without a path.
 */
#include "services/gallery/LocalGallery.h"

#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace tesselko {
namespace {

// Keeps the file exactly one folder deep: "a/b" is turned down for its slash, ".." for its leading
// dot.
bool IsName(std::string_view name) {
  return !name.empty() && !name.starts_with('.') && name.find('/') == std::string_view::npos;
}

FileResult WritePng(const Bitmap& picture, const std::filesystem::path& file) {
  const std::string png = ImageCodec::EncodePng(picture);
  // Stopping at an empty encoding keeps an existing picture of that name from being overwritten
  // with nothing.
  return png.empty() ? FileResult{"The picture is empty"} : Files::Write(file, png);
}

}  // namespace

Future<Gallery::Result> LocalGallery::SaveImage(Bitmap picture, std::string album, std::string fileName) {
  const std::filesystem::path& pictures = Paths::Get().pictures;
  const bool hasPlace = !pictures.empty() && IsName(album) && IsName(fileName);
  return RunOnWorker([picture = std::move(picture), file = pictures / album / fileName, hasPlace] {
    // Without a place, the joined path serves only to word the error.
    const FileResult written = hasPlace ? WritePng(picture, file) : FileResult{"No place for " + file.string()};
    if (written) return Result{true, file};
    Log::Warning("[Gallery] {}", written.error);
    return Result{};
  });
}

}  // namespace tesselko
