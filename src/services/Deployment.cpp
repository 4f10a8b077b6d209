/*
 * Keeps the settings in force and lays JSON files over them. The shipped file is merged when the
 * holder is made, and later files go through the same MergeFile, so both meet the same checks. The
 * page addresses are worked out at each call and so follow a later change of `contentUrl`.
 */
#include "services/Deployment.h"

#include <fmt/core.h>

#include "engine/core/Global.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace tesselko {
namespace {

constexpr std::string_view ShippedFileName = "settings.json";

// The resource path must be set before this is made. A bad shipped file throws from the
// constructor.
struct InForce {
  InForce() { deployment.MergeFile(Paths::Get().resources / ShippedFileName); }

  Deployment deployment;
};

// The reader skips what it does not know, which would let a misspelt setting pass in silence.
void RefuseUnknownNames(const JsonValue& given, const JsonValue& known) {
  // Only objects have names to check, so the recursion ends at any other value.
  const auto* members = given.As<JsonValue::Object>();
  if (!members) return;
  for (const auto& [name, value] : *members) {
    const JsonValue* counterpart = known.Find(name);
    if (!counterpart) throw JsonError(fmt::format("there is no setting {}", JsonValue{name}.Write()));
    RefuseUnknownNames(value, *counterpart);
  }
}

// "https://host:port" of a longer address.
std::string SiteOf(const std::string& url) {
  const std::size_t schemeEnd = url.find("//");
  return schemeEnd == std::string::npos ? url : url.substr(0, url.find('/', schemeEnd + 2));
}

}  // namespace

Deployment& Deployment::Current() {
  return Global<InForce>().deployment;
}

void Deployment::MergeFile(const std::filesystem::path& file) {
  const auto text = Files::Read(file);
  if (!text) throw std::runtime_error(fmt::format("Cannot read the settings file {}", file.string()));
  try {
    const JsonValue given = JsonValue::Parse(*text);
    // All work is done on a copy, so an exception at any step leaves the settings as they were.
    Deployment merged = *this;
    Json::ReadInto(merged, given, JsonMapping::Plain);
    // Comparing with the merged result, not with the defaults, lets a file add new keys to maps
    // such as `tokens` and `remoteConfig`: by now they have been read in.
    RefuseUnknownNames(given, Json::ToValue(merged, JsonMapping::Plain));
    if (Files::SafeName(merged.applicationIdentifier) != merged.applicationIdentifier) {
      throw JsonError("\"applicationIdentifier\" names a folder, so it takes only letters, digits, '.', '-' and '_'");
    }
    *this = std::move(merged);
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("Bad settings file {}: {}", file.string(), error.what()));
  }
}

std::string Deployment::PrivacyPage() const {
  return privacyUrl.empty() ? SiteOf(contentUrl) + "/privacy.html" : privacyUrl;
}

std::string Deployment::TermsPage() const {
  return termsUrl.empty() ? SiteOf(contentUrl) + "/terms" : termsUrl;
}

}  // namespace tesselko
