/*
 * Turns a name such as "common/star" into a sprite by finding it in the index of its folder and
 * then loading the atlas page that the entry points to. Both steps go through one global library.
 * It keeps the index of a folder from the first request on, but holds pages weakly, so a page is
 * freed with its last sprite unless its index marks it as shared.
 */
#include "engine/gfx/Sprite.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/gfx/AtlasIndex.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

class ArtLibrary {
public:
  Sprite Find(std::string_view name) {
    // Only the first slash splits the name: "a/b/c" is looked up as "b/c" in the index of art/a/.
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string folder = fmt::format("art/{}/", name.substr(0, slash));
    const AtlasIndex& index = IndexIn(folder);
    const auto found = index.sprites.find(std::string{name.substr(slash + 1)});
    if (found == index.sprites.end()) return {};

    const auto& [page, uv, size, border] = found->second;
    return {TextureOf(folder, index.pages.at(page)), uv, size, border};
  }

private:
  const AtlasIndex& IndexIn(const std::string& folder) {
    const auto [entry, isNew] = indexByFolder.try_emplace(folder);
    // A folder whose index cannot be read keeps an empty one, so its files are not read again for
    // every missing sprite.
    if (isNew) {
      const std::string text = Resources::Read(folder + AtlasIndex::FileName).value_or("");
      entry->second = Json::TryRead<AtlasIndex>(text, JsonMapping::Disk).value_or(AtlasIndex{});
    }
    return entry->second;
  }

  TexturePtr TextureOf(const std::string& folder, const AtlasIndex::Page& page) {
    const std::string path = folder + page.file;
    // A path seen for the first time and a page that has been freed both lock to null here, and
    // both lead to a fresh decode.
    if (auto loaded = textureByPath[path].lock()) return loaded;

    const auto decoded = ImageCodec::Decode(Resources::Read(path).value_or(""));
    // Nothing is stored for a page that fails, so the next request tries it again. The null
    // texture makes the whole sprite none, which Load then logs.
    if (!decoded) return nullptr;
    auto texture = Texture::FromBitmap(
        decoded.bitmap, {TextureFilter::Mipmapped, page.repeats ? TextureWrap::Repeat : TextureWrap::Clamp});
    textureByPath[path] = texture;
    if (page.shared) sharedPages.push_back(texture);
    return texture;
  }

  std::map<std::string, AtlasIndex> indexByFolder;
  std::map<std::string, std::weak_ptr<Texture>> textureByPath;
  std::vector<TexturePtr> sharedPages;
};

}  // namespace

Sprite Sprite::Load(std::string_view name) {
  if (Sprite sprite = Global<ArtLibrary>().Find(name)) return sprite;
  Log::Error("There is no art named \"{}\"", name);
  return {};
}

Sprite Sprite::FromTexture(TexturePtr texture) {
  if (!texture) return {};
  const Vec2 size = texture->Size();
  return {.texture = std::move(texture), .size = size};
}

}  // namespace engine
