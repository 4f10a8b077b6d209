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
  const auto& [source, crop, width, height, format] = rendition;
  const auto written = std::filesystem::last_write_time(source).time_since_epoch().count();
  return Fingerprint(fmt::format("{} {} {} {} {} {} {} {} {}", source.string(), written, crop.x, crop.y, crop.size,
                                 crop.mirrored, width, height, static_cast<int>(format)));
}

}  // namespace

std::string RenditionCache::Get(const Rendition& rendition) {
  const auto path = folder / FileName(rendition);
  if (std::error_code ignored; exists(path, ignored)) return engine::Files::Read(path);

  renderSlots.acquire();
  const engine::ScopeExit release{[this] { renderSlots.release(); }};
  std::string file = Render(rendition);
  try {
    engine::Files::Write(path, file);
  } catch (const std::exception& error) {
    engine::Log::Warning("[ContentServer] Cannot keep a rendered file: {}", error.what());
  }
  return file;
}

}  // namespace tesselko::server
