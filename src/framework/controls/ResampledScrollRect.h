#pragma once

#include <array>

#include "Tesselko.h"
#include "engine/ui/scroll/ScrollRect.h"

namespace tesselko {

// A horizontal scroll view for touch screens that report less often than the display refreshes: in a frame without
// a touch event the content is carried on at the drag's speed. Its flings are a little livelier too.
class ResampledScrollRect : public ScrollRect {
public:
  ResampledScrollRect() : ScrollRect(AxisX) {}

  float flingVelocityMultiplier = 1.25f;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

protected:
  void LateUpdate() override;
  void OnDisable() override;

private:
  static constexpr int SampleCapacity = 16;
  static constexpr Seconds VelocityWindow = 0.06f;

  struct Sample {
    double time = 0;
    float x = 0;
  };

  bool IsSampling(const PointerEvent& event) const { return dragActive && event.pointerId == pointerId && Content(); }
  const Sample& Newest() const { return samples[sampleCount - 1]; }
  Seconds SinceLastSample() const;
  void AddSample();
  float MeasuredVelocity() const;

  std::array<Sample, SampleCapacity> samples;
  int sampleCount = 0;
  bool dragActive = false;
  int pointerId = 0;
  float dragVelocityX = 0;
};

}  // namespace tesselko
