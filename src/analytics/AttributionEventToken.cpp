/*
 * Looks up attribution tokens by event name in the current deployment's settings. The level and
 * play-time lookups build the name first, so 7 completions ask for level_7_complete, and they
 * report an unknown event as nullopt.
 */
#include "analytics/AttributionEventToken.h"

#include <fmt/core.h>

#include "services/Deployment.h"

namespace tesselko::AttributionEventToken {
namespace {

std::optional<std::string> Find(std::string_view event) {
  const auto& tokens = Deployment::Current().attribution.tokens;
  const auto found = tokens.find(event);
  if (found == tokens.end()) return std::nullopt;
  return found->second;
}

}  // namespace

Token::operator std::string() const {
  return Find(event).value_or("");
}

std::optional<std::string> GetLevelCompleteToken(int level) {
  return Find(fmt::format("level_{}_complete", level));
}

std::optional<std::string> GetPlayTimeToken(int minutes) {
  return Find(fmt::format("d0_{}m_play", minutes));
}

}  // namespace tesselko::AttributionEventToken
