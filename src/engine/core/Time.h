#pragma once

#include <cstdint>

#include "engine/core/Math.h"

// The frame clocks. They stand still during a frame; the host moves them between frames.
namespace engine::Time {

// Game time: slowed by Scale(), and a long stall counts as a third of a second.
Seconds Delta();
double Now();

// Real time since launch, time spent paused included.
Seconds UnscaledDelta();
double UnscaledNow();

// Frames begun since launch.
std::int64_t Frame();

float Scale();
void SetScale(float scale);

// For the host: begins a frame `elapsed` seconds after the clocks last moved.
void BeginFrame(double elapsed);
// For the host: real time that went by without frames, as while paused.
void Skip(double elapsed);

}  // namespace engine::Time
