#pragma once

#include "puzzle/input/DragSettings.h"

namespace tesselko {

// Takes the jitter out of a finger's path and guesses where it will be when the frame is seen. Times are real seconds.
class PointerFilter {
public:
  PointerFilter() = default;
  // At rest at `position`.
  PointerFilter(Vec2 position, double time) : last(position), filtered(position), lastSampleTime(time) {}

  // With `catchUp`, the first movement is taken unfiltered.
  void AddSample(Vec2 position, double time, bool catchUp, const DragSettings& settings);
  // Drops the lag built up so far.
  void CatchUp() { filtered = last; }

  Vec2 Last() const { return last; }
  // A resting finger gives no samples, so meanwhile Filtered closes in on Last and Prediction, which is to be added to
  // it, dies away.
  Vec2 Filtered(double time, const DragSettings& settings) const;
  Vec2 Prediction(double time, const DragSettings& settings) const;

private:
  Seconds Age(double time) const { return std::max(static_cast<Seconds>(time - lastSampleTime), 0.0f); }

  Vec2 last;
  Vec2 filtered;
  Vec2 velocity;
  double lastSampleTime = 0;
  bool hasVelocity = false;
};

// The share of the way that an exponential approach with this time constant covers in `elapsed`.
float ApproachShare(Seconds elapsed, Seconds smoothTime);

}  // namespace tesselko
