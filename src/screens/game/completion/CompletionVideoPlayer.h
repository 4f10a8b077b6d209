#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Tesselko.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/RawImage.h"

namespace tesselko {

// Brings a finished picture to life. It fetches the picture's video into a temporary file while the puzzle is being
// solved and then plays it in the raw image of its node. Whatever goes wrong, the still picture stays.
class CompletionVideoPlayer : public Component {
public:
  // Read when playback is prepared.
  bool loop = true;
  bool muteAudio = false;
  bool preserveAspect = true;

  ~CompletionVideoPlayer() override { DeleteDownloadedVideo(); }

  // Blank for none. A new address stops everything and deletes the old one's file.
  void ConfigureRemoteUrl(std::string_view url);
  void ConfigureFallbackTexture(TexturePtr texture);
  bool HasRemoteVideo() const { return !remoteVideoUrl.empty(); }

  // Downloads without playing, also while the node is hidden.
  void Preload();
  // As soon as the file is there.
  void Play();
  // Also aborts the download.
  void Stop();
  void ResetForNextGame();

  // From Play until the video has reached its end once, has failed or is stopped.
  bool IsWaitingForFirstPlayback() const { return isWaitingForFirstPlayback; }

protected:
  void OnAdded() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

private:
  Routine Download(std::filesystem::path file);
  void DeleteDownloadedVideo();
  void PrepareDownloadedVideo();
  void OnPrepared();
  void ShowStillPicture();
  void Interrupt();
  void ResumeAfterInterruption();

  Handle<RawImage> display;
  Handle<VideoPlayer> player;
  TexturePtr fallbackTexture;
  std::string remoteVideoUrl;
  // Empty until a download has succeeded.
  std::filesystem::path downloadedVideoPath;
  // A superseded download is stopped where it waits, so it cannot touch the state of the next.
  TaskHandle download;
  // Gives each download a file of its own.
  int playRequestVersion = 0;
  bool playWhenReady = false;
  bool hasBeenStarted = false;
  bool isWaitingForFirstPlayback = false;
  bool applicationPaused = false;
  bool resumeAfterApplicationPause = false;
};

}  // namespace tesselko
