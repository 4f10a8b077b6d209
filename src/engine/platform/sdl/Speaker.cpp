/*
 * The audio device asks for samples and Fill lets the mixer write them straight into the device's
 * buffer. The constructor starts the subsystem, opens the device and unpauses it, and the
 * destructor undoes this in reverse. A device of 0 means silence.
 */
#include "engine/platform/sdl/Speaker.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/media/AudioMixer.h"

namespace engine {
namespace {

// About 20 ms: a click still feels tied to its touch, and a busy processor does not run the device dry.
constexpr Uint16 BufferFrames = 1024;

// SDL calls this on its audio thread. The length comes in bytes, so 8192 bytes are 2048 floats.
void Fill(void* mixer, Uint8* buffer, int bytes) {
  static_cast<AudioMixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

Speaker::Speaker(AudioMixer& mixer) : hasAudioSystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  const SDL_AudioSpec wanted{.freq = AudioMixer::FramesPerSecond,
                             .format = AUDIO_F32SYS,
                             .channels = AudioMixer::Channels,
                             .samples = BufferFrames,
                             .callback = Fill,
                             .userdata = &mixer};
  if (hasAudioSystem) device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
  if (device == 0) Log::Info("Playing without sound: {}", SDL_GetError());
  // SDL opens a device paused, so Fill is not called until this.
  SetPaused(false);
}

Speaker::~Speaker() {
  if (device != 0) SDL_CloseAudioDevice(device);
  if (hasAudioSystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetPaused(bool paused) {
  if (device != 0) SDL_PauseAudioDevice(device, paused);
}

}  // namespace engine
