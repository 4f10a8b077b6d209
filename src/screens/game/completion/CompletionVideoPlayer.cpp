/*
 * Downloads the completion video into a cache file and plays it through a texture in this node's
 * raw image. Preload only fetches, and Play asks for playback. Whichever is ready last starts the
 * preparation: Play itself if the file exists, otherwise the end of Download. OnPrepared then
 * swaps the video in, and a player error or Stop brings the still picture back. The component owns
 * the file and deletes it when the address changes, the game is reset or it is destroyed.
 */
#include "screens/game/completion/CompletionVideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "engine/scene/Node.h"

namespace tesselko {

void CompletionVideoPlayer::OnAdded() {
  display = GetNode().GetOrAdd<RawImage>();
  fallbackTexture = display->GetTexture();

  player = GetNode().GetOrAdd<VideoPlayer>();
  player->onPrepared.Connect(*this, &CompletionVideoPlayer::OnPrepared);
  player->onLoopPointReached.Connect(*this, [this] { isWaitingForFirstPlayback = false; });
  player->onError.Connect(*this, [this](const std::string&) { ShowStillPicture(); });
}

void CompletionVideoPlayer::ConfigureRemoteUrl(std::string_view url) {
  if (Trim(url) == remoteVideoUrl) return;
  // Stopping first makes the player and any running download let go before the file and address
  // are replaced.
  Stop();
  DeleteDownloadedVideo();
  remoteVideoUrl = Trim(url);
}

void CompletionVideoPlayer::ConfigureFallbackTexture(TexturePtr texture) {
  fallbackTexture = std::move(texture);
  // A video that has been started keeps the display; the new picture then appears when the video
  // is stopped.
  if (!hasBeenStarted) display->SetTexture(fallbackTexture);
}

void CompletionVideoPlayer::Preload() {
  if (!HasRemoteVideo() || download.IsRunning() || !downloadedVideoPath.empty()) return;
  download = StartTask(Download(Paths::Get().cache / fmt::format("completion_video_{}.mp4", ++playRequestVersion)));
}

void CompletionVideoPlayer::Play() {
  if (!HasRemoteVideo()) return;
  isWaitingForFirstPlayback = true;
  // Set before Preload, which returns at once if a download is already running. That download
  // reads the flag when it finishes.
  playWhenReady = true;

  // The system may empty the cache folder at any time.
  if (!Files::Exists(downloadedVideoPath)) downloadedVideoPath.clear();
  if (downloadedVideoPath.empty()) {
    Preload();
  } else {
    PrepareDownloadedVideo();
  }
}

void CompletionVideoPlayer::Stop() {
  download.Stop();
  playWhenReady = false;
  applicationPaused = false;
  resumeAfterApplicationPause = false;
  ShowStillPicture();
}

void CompletionVideoPlayer::ResetForNextGame() {
  Stop();
  DeleteDownloadedVideo();
  remoteVideoUrl.clear();
}

Routine CompletionVideoPlayer::Download(std::filesystem::path file) {
  bool keep = false;
  // Also runs when the routine is stopped while waiting, so an aborted download leaves no partial
  // file behind.
  const ScopeExit discard{[&] {
    if (!keep) Files::Remove(file);
  }};

  const HttpResponse response = co_await Http::Send({.url = remoteVideoUrl, .saveTo = file});
  if (!response.Ok()) {
    // Without this the completion ad would wait for a playback that never comes.
    isWaitingForFirstPlayback = false;
    Log::Warning("[CompletionVideoPlayer] Failed to download video. url={}, error={}", remoteVideoUrl, response.error);
    co_return;
  }
  keep = true;
  downloadedVideoPath = file;
  if (playWhenReady) PrepareDownloadedVideo();
}

void CompletionVideoPlayer::DeleteDownloadedVideo() {
  if (!downloadedVideoPath.empty()) Files::Remove(std::exchange(downloadedVideoPath, {}));
}

void CompletionVideoPlayer::PrepareDownloadedVideo() {
  hasBeenStarted = true;
  player->SetLooping(loop);
  player->SetMuted(muteAudio);
  player->SetAspect(preserveAspect ? VideoAspect::FitInside : VideoAspect::Stretch);
  player->SetFile(downloadedVideoPath);
  player->Prepare();
}

void CompletionVideoPlayer::OnPrepared() {
  // The size is raised to at least 1 by 1, because a texture cannot have an empty side.
  const TexturePtr renderTexture = Texture::Create(glm::max(player->VideoSize(), Vec2Int{1}));
  if (!renderTexture) return ShowStillPicture();
  player->SetTargetTexture(renderTexture);
  display->SetTexture(renderTexture);
  player->Play();
}

void CompletionVideoPlayer::ShowStillPicture() {
  isWaitingForFirstPlayback = false;
  hasBeenStarted = false;
  player->Stop();
  player->SetTargetTexture(nullptr);
  display->SetTexture(fallbackTexture);
}

void CompletionVideoPlayer::OnApplicationPause(bool paused) {
  // Recorded first, because gaining focus must not resume the video while the application still
  // counts as paused.
  applicationPaused = paused;
  OnApplicationFocus(!paused);
}

void CompletionVideoPlayer::OnApplicationFocus(bool focused) {
  if (!focused) {
    Interrupt();
  } else if (!applicationPaused) {
    ResumeAfterInterruption();
  }
}

void CompletionVideoPlayer::Interrupt() {
  // Losing focus and being paused can both arrive. The second finds the player paused already and
  // leaves the mark of the first in place.
  if (!player->IsPlaying()) return;
  resumeAfterApplicationPause = true;
  player->Pause();
}

void CompletionVideoPlayer::ResumeAfterInterruption() {
  // The mark is used up by one resume, and a video stopped in the meantime is not started again.
  if (std::exchange(resumeAfterApplicationPause, false) && hasBeenStarted) player->Play();
}

}  // namespace tesselko
