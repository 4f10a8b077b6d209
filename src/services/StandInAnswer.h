#pragma once

#include "Tesselko.h"
#include "engine/core/Math.h"

namespace tesselko {

// How a stand-in answers one kind of request. Tests change it to play a service that is having a bad day.
enum class StandInAnswer { Succeed, Fail, Stall };

// Real services never answer within the call, so the stand-ins do not either.
constexpr Seconds StandInLatency = 0.1f;

}  // namespace tesselko
