/*
 * Reads and decodes pictures on a worker and makes the texture once the waiting task resumes. The
 * three entry points start a job that carries its errors as text, wait until it is done, then look
 * at the result. Both file versions share one job that also returns the bytes it read, so
 * ReadVerified hands out the very bytes that were decoded.
 */
#include "content/net/PictureDecoder.h"

#include <new>

#include <fmt/core.h>

#include "engine/core/ThreadPool.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"

namespace tesselko::PictureDecoder {
namespace {

using ImageCodec::Decoded;

struct DecodedFile {
  std::string bytes;
  Decoded picture;
};

// With a limit of 8192, a picture of 9000x100 fails here, while one of 8192x8192 goes on to the
// decoder. When the size cannot be probed, the decoder gives the verdict.
Decoded DecodeWithin(std::string_view bytes, int maxEdge) {
  if (const auto size = ImageCodec::ProbeSize(bytes); size && std::max(size->x, size->y) > maxEdge) {
    return {.error = fmt::format("A picture of {}x{} is larger than the largest texture", size->x, size->y)};
  }
  try {
    return ImageCodec::Decode(bytes);
  } catch (const std::bad_alloc&) {
    return {.error = "There is no memory for the picture"};
  }
}

Future<DecodedFile> DecodeOrDiscard(std::filesystem::path file) {
  // The texture limit is captured before the job starts, so the worker does not ask the device for
  // it.
  return RunOnWorker([file = std::move(file), maxEdge = Graphics::Device().maxTextureSize] {
    auto bytes = Files::Read(file);
    Decoded picture = bytes ? DecodeWithin(*bytes, maxEdge) : Decoded{.error = "The file cannot be read"};
    // Every failure deletes the file, including a picture that is too large or a lack of memory.
    if (!picture) Files::Remove(file);
    return DecodedFile{std::move(bytes).value_or(""), std::move(picture)};
  });
}

// Awaiting a future copies its value, which here would be megabytes on the main thread.
template <class T>
auto Arrival(const Future<T>& future) {
  // Holds a reference, so the future must outlive the wait; the callers keep it in a local.
  return WaitUntil{[&future] { return future.IsDone(); }};
}

NetResult<TexturePtr> Upload(const Decoded& picture) {
  if (!picture) return {.message = picture.error};
  TexturePtr texture = Texture::FromBitmap(picture.bitmap);
  if (!texture) return {.message = "The device cannot hold the picture"};
  return {.success = true, .result = std::move(texture)};
}

}  // namespace

Task<NetResult<TexturePtr>> Decode(std::string bytes) {
  const auto decoding = RunOnWorker(
      [bytes = std::move(bytes), maxEdge = Graphics::Device().maxTextureSize] { return DecodeWithin(bytes, maxEdge); });
  co_await Arrival(decoding);
  co_return Upload(decoding.Result());
}

Task<NetResult<TexturePtr>> LoadOrDiscard(std::filesystem::path file) {
  const auto decoding = DecodeOrDiscard(std::move(file));
  co_await Arrival(decoding);
  co_return Upload(decoding.Result().picture);
}

Task<NetResult<std::optional<std::string>>> ReadVerified(std::filesystem::path file) {
  const auto decoding = DecodeOrDiscard(std::move(file));
  co_await Arrival(decoding);
  auto& [bytes, picture] = decoding.Result();
  if (!picture) co_return {.message = picture.error};
  co_return {.success = true, .result = std::move(bytes)};
}

}  // namespace tesselko::PictureDecoder
