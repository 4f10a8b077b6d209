/*
 * Holds the settings and the frame timing that the game and its host exchange, in one State
 * reached through Global. Most functions just read or write a field of it; a quality level also
 * goes to Text.
 */
#include "engine/platform/Application.h"

#include <array>

#include "engine/core/Global.h"
#include "engine/ui/Text.h"

namespace engine::Application {
namespace {

constexpr std::array<std::string_view, 3> Names{"Low", "Medium", "High"};
// Matched to Names by index, so both need the same length: level 1 is "Medium" and 2.0.
constexpr std::array SharpTextZooms{1.0f, 2.0f, 3.0f};

struct State {
  int targetFrameRate = 60;
  int qualityLevel = 2;
  bool headless = true;
  std::optional<FrameTiming> lastFrame;
};

}  // namespace

std::string_view Version() {
  return TESSELKO_VERSION;
}

int TargetFrameRate() {
  return Global<State>().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
  Global<State>().targetFrameRate = framesPerSecond;
}

std::span<const std::string_view> QualityNames() {
  return Names;
}
int QualityLevel() {
  return Global<State>().qualityLevel;
}

void SetQualityLevel(int index) {
  // An index out of range, negative ones included, throws here, before anything is changed.
  Text::SetLargestSharpZoom(SharpTextZooms.at(index));
  Global<State>().qualityLevel = index;
}

bool IsHeadless() {
  return Global<State>().headless;
}
std::optional<FrameTiming> LastFrameTiming() {
  return Global<State>().lastFrame;
}

void SetHeadless(bool headless) {
  Global<State>().headless = headless;
}
void RecordFrameTiming(const FrameTiming& timing) {
  Global<State>().lastFrame = timing;
}

}  // namespace engine::Application
