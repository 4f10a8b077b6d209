/*
 * Runs video playback from Update, while workers open the file and decode, and collects their
 * results once they are done. Prepare fills `opening`, whose result becomes `media`; from then on
 * Advance moves the clock and asks for another picture when the current one has had its time. At
 * most one decode is pending per decoder, so two workers do not use it at once. Stop drops pending
 * work together with the media.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "engine/gfx/Batcher.h"

namespace engine {

void VideoPlayer::SetFile(std::filesystem::path value) {
  Stop();
  file = std::move(value);
}

void VideoPlayer::SetTargetTexture(TexturePtr value) {
  target = std::move(value);
  DrawPicture();
}

void VideoPlayer::SetMuted(bool value) {
  if (std::exchange(muted, value) != value) SyncSound();
}

void VideoPlayer::Prepare() {
  if (media || opening) return;
  opening = RunOnWorker([file = file] {
    const std::shared_ptr<VideoDecoder> decoder = VideoDecoder::Open(file);
    return Media{decoder, decoder->ReadSound(), decoder->AdvanceTo(0)};
  });
}

void VideoPlayer::Play() {
  Prepare();
  playing = true;
}

void VideoPlayer::Pause() {
  playing = running = false;
  SyncSound();
}

void VideoPlayer::Stop() {
  Pause();
  opening.reset();
  decoding.reset();
  media.reset();
  picture = {};
  position = 0;
}

template <class T>
std::optional<T> VideoPlayer::Collect(std::optional<Future<T>>& work) {
  if (!work || !work->IsDone()) return std::nullopt;
  try {
    return std::move(std::exchange(work, std::nullopt)->Result());
  } catch (const std::exception& error) {
    // Stopped before the signal, so that a listener may call Play again without having it undone.
    Stop();
    onError.Emit(error.what());
    return std::nullopt;
  }
}

void VideoPlayer::Update() {
  if (auto opened = Collect(opening)) {
    media = std::move(opened);
    Show(std::move(media->frame));
    onPrepared.Emit();
  }
  if (auto frame = Collect(decoding)) Show(std::move(*frame));
  if (!media || !playing) return;

  if (running) {
    Advance();
  } else {
    // Set first, since SyncSound plays only while running. The signal goes last because a listener
    // may stop the player.
    running = true;
    SyncSound();
    onStarted.Emit();
  }
}

// The clock does not wait for a slow decoder: pictures are skipped, and the sound stays in step.
void VideoPlayer::Advance() {
  position += Time::Delta();
  if (decoding || position < media->frame.shownUntil) return;
  if (media->frame.isLast) {
    EndPass();
  } else {
    Decode();
  }
}

void VideoPlayer::EndPass() {
  position = 0;
  // An empty frame is due at time 0 and is not the last, so the next Advance decodes at once,
  // after a rewind.
  media->frame = {};
  media->needsRewind = true;
  playing = running = looping;
  SyncSound();
  onLoopPointReached.Emit();
}

void VideoPlayer::Decode() {
  const bool rewind = std::exchange(media->needsRewind, false);
  decoding = RunOnWorker([decoder = media->decoder, time = position, rewind] {
    if (rewind) decoder->Rewind();
    return decoder->AdvanceTo(time);
  });
}

void VideoPlayer::Show(VideoDecoder::Frame frame) {
  if (frame.picture) {
    picture = std::move(*frame.picture);
    DrawPicture();
  }
  media->frame = {.shownUntil = frame.shownUntil, .isLast = frame.isLast};
}

void VideoPlayer::DrawPicture() {
  if (!target || picture.IsEmpty()) return;
  if (target->Size() == picture.size) {
    target->Upload(picture);
    return;
  }
  const Vec2 scale = Vec2{target->Size()} / Vec2{picture.size};
  // A 200x100 picture in a 100x100 target has scale (0.5, 1) and share (1, 0.5): full width and
  // half the height, centred.
  const Vec2 share = aspect == VideoAspect::Stretch ? Vec2{1} : std::min(scale.x, scale.y) / scale;
  const Rect place = Rect::FromCenterSize({0.5f, 0.5f}, share);
  const auto corner = [&](Vec2 uv) { return Vertex{.position = place.PointAt(uv), .uv0 = uv}; };
  const Vertex quad[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};

  Batcher batcher;
  batcher.Begin(target, UnitRect, Color::Black());
  batcher.AddQuads(quad, Texture::FromBitmap(picture), nullptr);
  batcher.End();
}

void VideoPlayer::SyncSound() {
  AudioMixer& mixer = AudioMixer::Shared();
  mixer.Stop(std::exchange(voice, AudioMixer::VoiceId::None));
  // While running is true there is media: Update sets it only after checking for media, and Stop
  // clears it through Pause before dropping the media.
  if (running && !muted) voice = mixer.Play(media->sound, {}, position);
}

}  // namespace engine
