/*
 * Holds the one set of screen metrics, which SetMetrics replaces as a whole.
 */
#include "engine/core/Screen.h"

#include "engine/core/Global.h"

namespace engine::Screen {

const ScreenMetrics& Metrics() {
  return Global<ScreenMetrics>();
}
void SetMetrics(const ScreenMetrics& metrics) {
  Global<ScreenMetrics>() = metrics;
}

}  // namespace engine::Screen
