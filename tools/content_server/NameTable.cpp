/*
 * Translates the names in a JSON answer in place, by walking through its nested objects and arrays
 * and looking up the strings under three keys in the table of the requested language.
 */
#include "content_server/NameTable.h"

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"

namespace tesselko::server {

NameTable::NameTable(const std::filesystem::path& file)
    : byLanguage(nlohmann::json::parse(engine::Files::Read(file).value_or("")).get<decltype(byLanguage)>()) {}

void NameTable::Translate(Answers::Json& answer, const std::string& language) const {
  const auto table = byLanguage.find(language);
  if (table == byLanguage.end() || !answer.is_structured()) return;

  for (const auto& member : answer.items()) {
    Answers::Json& value = member.value();
    // Array elements have their index as key, so a string directly inside an array stays
    // unchanged.
    if (!value.is_string()) {
      Translate(value, language);
    } else if (member.key() == "name" || member.key() == "journeyName" || member.key() == "journeyDisc") {
      const auto name = table->second.find(value.get<std::string>());
      if (name != table->second.end()) value = name->second;
    }
  }
}

}  // namespace tesselko::server
