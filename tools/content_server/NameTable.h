#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content_server/Answers.h"

namespace tesselko::server {

// The catalogue's names in the languages that a request can ask for.
class NameTable {
public:
  // The file maps each "lang" code to an object from English names to translated ones. Throws when it does not.
  explicit NameTable(const std::filesystem::path& file);

  // Rewrites the names anywhere in `answer`. An unknown name or language stays in English.
  void Translate(Answers::Json& answer, const std::string& language) const;

private:
  std::map<std::string, std::map<std::string, std::string>> byLanguage;
};

}  // namespace tesselko::server
