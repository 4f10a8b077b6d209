/*
 * Turns a texture into a square bitmap and hands it on, either to the gallery or as a JPEG file to
 * the share sheet. `PicSave` and `PicShare` both convert through `Export`. Saving returns before
 * the gallery has answered, and the routine left waiting shows the toast. Sharing does its work
 * before it returns, and converts only when there is no file for the id yet.
 */
#include "framework/util/SaveShareUtils.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "framework/localization/Localize.h"
#include "framework/popups/ToastPopup.h"
#include "services/gallery/Gallery.h"
#include "services/share/ShareSheet.h"

namespace tesselko::SaveShareUtils {
namespace {

constexpr Vec2Int ExportSize{1024, 1024};
constexpr const char* Album = "Tesselko";
constexpr std::string_view ShareFolder = "Share";

// The screen that asked may be gone by the time the gallery answers.
struct PendingSaves : TaskScope {};

std::string FileName(std::string_view picId, std::string_view extension) {
  return fmt::format("puzzle_{}.{}", Files::SafeName(picId), extension);
}

std::optional<Bitmap> Export(const TexturePtr& texture) {
  auto picture = ConvertToReadableTexture2D(texture);
  if (!picture) Log::Error("Convert Texture to readable Texture2D failed.");
  return picture;
}

// Takes the bitmap and the name by value, because it goes on after `PicSave` has returned.
Routine SaveToGallery(Bitmap picture, std::string fileName) {
  const Gallery::Result result = co_await Locate<Gallery>().SaveImage(std::move(picture), Album, std::move(fileName));
  ShowToast(result.success ? Localize("Picture saved in album") : Localize("Failed to save, please try again"));
}

}  // namespace

std::optional<Bitmap> ConvertToReadableTexture2D(const TexturePtr& src) {
  try {
    if (!src) throw std::invalid_argument("There is no texture to read");
    // The pixels are read from this copy, so the size of the source does not matter: 2048 by 1024
    // also ends as 1024 by 1024.
    const TexturePtr target = Texture::Create(ExportSize);
    Graphics::Blit(src, target);
    return target->ReadPixels();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return std::nullopt;
  }
}

void PicSave(const TexturePtr& puzzleTexture, std::string_view picId) {
  if (!puzzleTexture) {
    Log::Warning("Have No Texture2D");
    return;
  }
  if (auto picture = Export(puzzleTexture)) {
    // Started in a global scope, not in one of the caller's, so that closing the screen does not
    // end the save.
    Global<PendingSaves>().Start(SaveToGallery(std::move(*picture), FileName(picId, "png")));
  }
}

void PicShare(const TexturePtr& puzzleTexture, std::string_view picId) {
  const auto file = Paths::Get().data / ShareFolder / FileName(picId, "jpg");
  // The name depends on the id alone. Once the file exists, `puzzleTexture` is not looked at and
  // may even be null.
  if (!Files::Exists(file)) {
    const auto picture = Export(puzzleTexture);
    if (!picture) return;
    const auto written = Files::Write(file, ImageCodec::EncodeJpeg(*picture));
    if (!written) throw std::runtime_error(written.error);
  }
  Locate<ShareSheet>().ShareImage(file);
}

}  // namespace tesselko::SaveShareUtils
