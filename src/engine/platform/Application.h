#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace engine {

// How long one finished frame took.
struct FrameTiming {
  // Real time at its start, in seconds since launch.
  double startTime = 0;
  // From its start to the next frame's, and the part of that spent in game code and in issuing draws.
  double totalMilliseconds = 0;
  double mainThreadMilliseconds = 0;
};

// What the game may ask of the main loop that runs it.
namespace Application {

// As in "1.0.0".
std::string_view Version();

// Frames a second that the host aims for; 0 or less means as many as it can.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// "Low", "Medium" and "High". The level limits how finely enlarged labels are rasterised.
std::span<const std::string_view> QualityNames();
int QualityLevel();
void SetQualityLevel(int index);

// True without a window, a player or a real clock.
bool IsHeadless();
// None where the host does not time its frames.
std::optional<FrameTiming> LastFrameTiming();

// For the host.
void SetHeadless(bool headless);
void RecordFrameTiming(const FrameTiming& timing);

}  // namespace Application
}  // namespace engine
