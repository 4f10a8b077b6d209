/*
 * Hands out rendered files from a folder on disk, keyed by recipe. Get looks for the file first
 * and renders on a miss, so a hit takes no render slot; a result that cannot be saved is still
 * returned.
 */
#include "content_server/RenditionCache.h"

#include "content_server/Fingerprint.h"
#include "content_server/Render.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/io/Files.h"

namespace tesselko::server {
namespace {

// Named after the whole recipe, so an edited manifest or source never meets a stale file.
std::string FileName(const Rendition& rendition) {
  // Unpacking every member stops this from compiling when Rendition gains one, which must then
  // join the key.
  const auto& [source, crop, width, height, format] = rendition;
  // Throws when the source is gone, even if a render of it is kept.
  const auto written = std::filesystem::last_write_time(source).time_since_epoch().count();
  return Fingerprint(fmt::format("{} {} {} {} {} {} {} {} {}", source.string(), written, crop.x, crop.y, crop.size,
                                 crop.mirrored, width, height, static_cast<int>(format)));
}

}  // namespace

std::string RenditionCache::Get(const Rendition& rendition) {
  const auto path = folder / FileName(rendition);
  if (auto kept = engine::Files::Read(path)) return std::move(*kept);

  renderSlots.acquire();
  const engine::ScopeExit release{[this] { renderSlots.release(); }};
  std::string file = Render(rendition);
  if (const auto written = engine::Files::Write(path, file); !written) {
    engine::Log::Warning("[ContentServer] {}", written.error);
  }
  return file;
}

}  // namespace tesselko::server
