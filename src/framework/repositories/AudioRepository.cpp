#include "framework/repositories/AudioRepository.h"

#include <filesystem>

#include "engine/io/Resources.h"

namespace tesselko {

AudioRepository AudioRepository::LoadShipped() {
  AudioRepository repository;
  // The list is sorted, so a name's variants follow each other.
  for (const std::string& path : Resources::List("sounds")) {
    const std::string name = std::filesystem::path{path}.stem().stem();
    if (repository.data.empty() || repository.data.back().id != name) repository.data.emplace_back().id = name;
    if (auto clip = AudioClip::Load(path)) repository.data.back().clips.push_back(std::move(clip));
  }
  return repository;
}

}  // namespace tesselko
