#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Future.h"
#include "engine/core/Signal.h"
#include "engine/gfx/Texture.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/VideoDecoder.h"
#include "engine/scene/Component.h"

namespace engine {

// How a video is drawn into a target of another shape.
enum class VideoAspect { FitInside, Stretch };

// Plays a local MP4 or WebM file into a texture, with its sound, on the game clock. Workers do the decoding.
//
//   player.onPrepared.Connect(*this, [&] {
//     player.SetTargetTexture(Texture::Create(player.VideoSize()));
//     player.Play();
//   });
//   player.SetFile(path);
//   player.Prepare();
//
// It never starts by itself and stops when it is disabled. Signals are raised from its Update, never from a call, and
// their listeners may call anything here.
class VideoPlayer : public Component {
public:
  Signal<> onPrepared;
  // Playback has begun or resumed.
  Signal<> onStarted;
  // The end of every pass. A player that does not loop has then paused at its beginning, showing the last picture.
  Signal<> onLoopPointReached;
  // The player has stopped. It logs nothing itself.
  Signal<const std::string&> onError;

  const std::filesystem::path& File() const { return file; }
  // Stops the player.
  void SetFile(std::filesystem::path value);

  const TexturePtr& TargetTexture() const { return target; }
  // An Rgba8 texture, or null. It gets the current picture at once. One of the video's own size is the cheapest.
  void SetTargetTexture(TexturePtr value);
  void SetAspect(VideoAspect value) { aspect = value; }

  bool IsLooping() const { return looping; }
  void SetLooping(bool value) { looping = value; }
  bool IsMuted() const { return muted; }
  void SetMuted(bool value);

  // Opens the file and reads its first picture, unless that is done or under way.
  void Prepare();
  // Zero until it is prepared.
  Vec2Int VideoSize() const { return picture.size; }

  // Starts or resumes, after preparing if need be.
  void Play();
  void Pause();
  // Lets go of the file. The target keeps what it shows.
  void Stop();
  // From Play on, also while it is still preparing.
  bool IsPlaying() const { return playing; }
  // Within the current pass.
  Seconds Position() const { return position; }

protected:
  void Update() override;
  void OnDisable() override { Stop(); }

private:
  struct Media {
    // Shared with the one worker that is using it.
    std::shared_ptr<VideoDecoder> decoder;
    AudioClipPtr sound;
    VideoDecoder::Frame frame;
    bool needsRewind = false;
  };

  // Hands over a worker's result, or stops the player and reports why there is none.
  template <class T>
  std::optional<T> Collect(std::optional<Future<T>>& work);
  void Advance();
  void EndPass();
  void Decode();
  void Show(VideoDecoder::Frame frame);
  void DrawPicture();
  void SyncSound();

  std::filesystem::path file;
  TexturePtr target;
  VideoAspect aspect = VideoAspect::FitInside;
  bool looping = false;
  bool muted = false;

  std::optional<Future<Media>> opening;
  std::optional<Future<VideoDecoder::Frame>> decoding;
  std::optional<Media> media;
  Bitmap picture;
  bool playing = false;
  // Playing, and announced as started.
  bool running = false;
  Seconds position = 0;
  AudioMixer::VoiceId voice = AudioMixer::VoiceId::None;
};

}  // namespace engine
