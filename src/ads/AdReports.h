#pragma once

#include "services/ads/AdMediation.h"

// What every ad format tells the rest of the game.
namespace tesselko::AdReports {

// To analytics, the revenue tracker and attribution. A failure is dropped: it must not disturb the ad.
void Revenue(const AdImpression& impression);

// An ad has just taken its share of the device, so the next frames say nothing about how fast the game runs.
void FrameRateDisturbed();

}  // namespace tesselko::AdReports
