/*
 * Rates a device by adding up points for its memory, processor and graphics, and turns the sum
 * into a tier. DetectTier first finds the tier that the score earns, with Low forced when a
 * reported fact is under its minimum, and then lets ApplyKnownGpuLimit lower it by the GPU's name.
 * The name therefore counts twice, once as points and once as a limit. Names are put in lower case
 * before they are searched, so the words looked for must be in lower case as well.
 */
#include "framework/quality/TierDetection.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace tesselko {
namespace {

using enum DeviceQualityTier;

constexpr int MediumScoreThreshold = 4;
constexpr int HighScoreThreshold = 9;

// A device below any of these is Low whatever its score.
constexpr int LeastMemoryMegabytes = 3000;
constexpr int LeastShaderLevel = 35;
constexpr int LeastTextureSize = 4096;

constexpr std::string_view Digits = "0123456789";

struct Step {
  int from;
  int points;
};

// The steps are in falling order.
int Points(int fact, std::initializer_list<Step> steps) {
  // The first step reached wins, so 5000 MB of memory takes the step at 4000 and gets 2 points.
  // The lists end with a step at 1, which an unreported fact of 0 doesn't reach, so it gets no
  // penalty.
  const auto step = std::ranges::find_if(steps, [&](const Step& candidate) { return fact >= candidate.from; });
  return step != steps.end() ? step->points : 0;
}

bool IsReportedBelow(int fact, int least) {
  return fact > 0 && fact < least;
}

bool Mentions(std::string_view name, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != name.npos; });
}

bool IsSoftwareOrAncient(std::string_view name) {
  return Mentions(name, {"swiftshader", "microsoft basic", "mali-400", "mali-t"});
}

// The X series counts from 1 again, so its numbers say nothing of its age.
bool IsAdrenoXSeries(std::string_view name) {
  // Without "adreno" the search starts at npos and finds nothing. Otherwise an x counts only if a
  // digit follows it directly.
  for (auto x = name.find('x', name.find("adreno")); x != name.npos; x = name.find('x', x + 1)) {
    if (name.find_first_of(Digits, x) == x + 1) return true;
  }
  return false;
}

int Score(const DeviceInfo& device, const Graphics::DeviceFacts& graphics) {
  // The steps worth 0 are needed: without the one at the minimum, a middling device would fall
  // through to the penalty at 1.
  return Points(device.memoryMegabytes, {{6000, 4}, {4000, 2}, {LeastMemoryMegabytes, 0}, {1, -5}}) +
         Points(device.processorCount, {{8, 2}, {6, 1}, {5, 0}, {1, -2}}) +
         Points(device.processorMegahertz, {{2400, 2}, {1800, 1}, {1400, 0}, {1, -2}}) +
         Points(graphics.memoryMegabytes, {{4000, 2}, {2000, 1}, {768, 0}, {1, -1}}) +
         Points(graphics.shaderLevel, {{45, 1}, {LeastShaderLevel, 0}, {1, -3}}) +
         Points(graphics.maxTextureSize, {{8192, 1}, {LeastTextureSize, 0}, {1, -3}}) +
         (graphics.supportsCompute ? 1 : 0) + GetGpuModelScore(graphics.name);
}

}  // namespace

int ExtractNumberAfter(std::string_view value, std::string_view token) {
  const auto at = value.find(token);
  // Text between the token and the digits is skipped, so "adreno (tm) 640" gives 640.
  const auto first = at == value.npos ? at : value.find_first_of(Digits, at + token.size());
  int number = 0;
  // A number too large for an int leaves the 0 in place.
  if (first != value.npos) std::from_chars(value.data() + first, value.data() + value.size(), number);
  return number;
}

int GetGpuModelScore(std::string_view gpuName) {
  const std::string name = ToLower(gpuName);
  if (IsSoftwareOrAncient(name)) return -5;
  if (Mentions(name, {"immortalis"})) return 4;
  // A 0 means that no number was found, and the search goes on with the next family. Adreno 650
  // takes the step at 640 and gets 3 points.
  if (const int adreno = ExtractNumberAfter(name, "adreno")) {
    return Points(adreno, {{700, 4}, {640, 3}, {620, 2}, {600, 0}, {500, -2}, {1, -4}});
  }
  if (const int mali = ExtractNumberAfter(name, "mali-g")) return Points(mali, {{70, 3}, {60, 1}, {55, 0}, {1, -2}});
  return Mentions(name, {"apple"}) ? 3 : 0;
}

DeviceQualityTier ApplyKnownGpuLimit(DeviceQualityTier tier, std::string_view gpuName) {
  const std::string name = ToLower(gpuName);
  if (IsSoftwareOrAncient(name) || Mentions(name, {"ge8100", "ge8300", "ge8320", "ge8322", "powervr sgx"})) return Low;
  // This must stay ahead of the number tests: "adreno x1" would be read as 1 and fall under the
  // limit of 600.
  if (IsAdrenoXSeries(name)) return tier;
  const int adreno = ExtractNumberAfter(name, "adreno");
  const int mali = ExtractNumberAfter(name, "mali-g");
  if (IsReportedBelow(adreno, 600) || mali == 31 || mali == 51 || mali == 52) return Low;
  // The enum's order makes min the lower tier, so a Low device is not raised to Medium.
  if (IsReportedBelow(adreno, 620) || mali == 57) return std::min(tier, Medium);
  return tier;
}

DetectedTier DetectTier(const DeviceInfo& device, const Graphics::DeviceFacts& graphics) {
  const int score = Score(device, graphics);
  const bool hasNoGraphics = graphics.apiVersion.empty();
  const bool isTooWeak = hasNoGraphics || IsReportedBelow(device.memoryMegabytes, LeastMemoryMegabytes) ||
                         IsReportedBelow(graphics.shaderLevel, LeastShaderLevel) ||
                         IsReportedBelow(graphics.maxTextureSize, LeastTextureSize);
  // Scores up to 3 are Low, 4 to 8 Medium, and 9 or more High. A device that scores 12 with an
  // Adreno 610 earns High here, and the limit then brings it down to Medium.
  const auto earned = isTooWeak || score < MediumScoreThreshold ? Low : score < HighScoreThreshold ? Medium : High;
  const auto tier = ApplyKnownGpuLimit(earned, graphics.name);

  std::string report =
      fmt::format("auto score={}, RAM={}MB, VRAM={}MB, CPU={}x@{}MHz, GPU={}, shader={}, maxTexture={}", score,
                  device.memoryMegabytes, graphics.memoryMegabytes, device.processorCount, device.processorMegahertz,
                  graphics.name, graphics.shaderLevel, graphics.maxTextureSize);
  if (tier != earned) report += fmt::format(", GPU cap={}->{}", GetQualityName(earned), GetQualityName(tier));
  return {tier, score, std::move(report)};
}

}  // namespace tesselko
