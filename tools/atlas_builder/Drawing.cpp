/*
 * Reads a drawing's size, border and wrapping from the text of its root tag, by pattern rather
 * than with an XML parser. From these it decides whether the drawing can share a page and how many
 * pixels it gets.
 */
#include "atlas_builder/Drawing.h"

#include <regex>
#include <sstream>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace tesselko::art {
namespace {

using namespace engine;

constexpr float LargestSharedSideUnits = 640;
// A tablet shows a unit as about 1.4 pixels.
constexpr float SharpPixelsPerUnit = 1.5f;
constexpr float LargestSharpAreaUnits = 1'000'000;
constexpr float LargestSidePixels = 4096;

// Empty when there is none.
std::string Attribute(const std::string& element, const std::string& name) {
  // The leading white space keeps width from matching the end of stroke-width. Without a match,
  // group 1 is an empty string.
  std::smatch match;
  std::regex_search(element, match, std::regex{R"(\s)" + name + R"(\s*=\s*["']([^"']*))"});
  return match.str(1);
}

float Length(const std::string& element, const std::string& name) {
  const auto length = ParseNumber<float>(Attribute(element, name));
  if (!length || *length <= 0) throw std::runtime_error("the " + name + " of <svg> must be a plain positive number");
  return *length;
}

Insets ParseBorder(const std::string& text) {
  std::istringstream stream{text};
  const std::vector<float> sides(std::istream_iterator<float>{stream}, {});
  if (text.empty()) return {};
  if (sides.size() == 1) return Insets::All(sides[0]);
  if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
  throw std::runtime_error("data-border must be one number or four");
}

}  // namespace

Drawing Drawing::Parse(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  if (start == std::string_view::npos) throw std::runtime_error("there is no <svg> element");
  const std::string root{svg.substr(start, svg.find('>', start) - start)};
  return {.size = {Length(root, "width"), Length(root, "height")},
          .border = ParseBorder(Attribute(root, "data-border")),
          .repeats = Attribute(root, "data-wrap") == "repeat"};
}

bool Drawing::NeedsOwnTexture() const {
  // Texture wrapping acts on a whole texture, so repeating art cannot share one.
  return repeats || std::max(size.x, size.y) > LargestSharedSideUnits;
}

Vec2Int Drawing::PixelSize() const {
  const float wanted = size.x * size.y <= LargestSharpAreaUnits ? SharpPixelsPerUnit : 1.0f;
  // 800 by 1000 units are within the sharp area and become 1200 by 1500 pixels. 5000 by 1000 are
  // not, and the side limit scales them by 0.8192 to 4096 by 819. Very thin art keeps at least one
  // pixel.
  return glm::max(glm::round(size * std::min(wanted, LargestSidePixels / std::max(size.x, size.y))), 1.0f);
}

}  // namespace tesselko::art
