/*
 * Writes each number that the tween applies to the volume of an audio source, which is looked up
 * when the tween is initialised.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "framework/tween/PropertyTween.h"

namespace tesselko {

// The volume of the AudioSource on its node.
class VolumeTween : public PropertyTween<float> {
public:
  explicit VolumeTween(float from = 0, float to = 1) : PropertyTween(from, to) {}

private:
  void OnInitialized() override { source = GetNode().Get<AudioSource>(); }

  void Apply(const float& volume) override {
    if (source) {
      source->SetVolume(volume);
      return;
    }
    // Without a source there is nothing to move, so the play is marked as over.
    isPlaying = false;
    Log::Warning("AudioSource is missing {}", GetNode().Name());
  }

  Handle<AudioSource> source;
};

}  // namespace tesselko
