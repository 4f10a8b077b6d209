/*
 * Decodes a video file through libav into RGBA bitmaps and one 16-bit sound clip in the mixer's
 * own format. Pictures and sound are read through separate tracks on the same file, so ReadSound
 * does not disturb the place that AdvanceTo has reached. Rewind must have run before AdvanceTo,
 * which the constructor sees to. Errors surface as exceptions.
 */
#include <array>
#include <stdexcept>

#include "engine/media/AudioMixer.h"
#include "engine/media/VideoDecoder.h"
#include "engine/media/libav/Track.h"

namespace engine {
namespace libav {
namespace {

// The sound is held whole in memory. What comes after this is silent.
constexpr Seconds LongestSound = 300;
// For a file that does not say how long its last picture lasts.
constexpr Seconds UsualPictureTime = 1.0f / 30;
// The converter works on whole groups of pixels and may write past the end of the last row.
constexpr std::size_t OverrunBytes = 128;

Owned<SwrContext> NewResampler(AVFrame& like) {
  SwrContext* created = nullptr;
  AVChannelLayout layout{};
  LIBAV(av_channel_layout_default)(&layout, AudioMixer::Channels);
  Check(LIBAV(swr_alloc_set_opts2)(&created, &layout, AV_SAMPLE_FMT_S16, AudioMixer::FramesPerSecond, &like.ch_layout,
                                   static_cast<AVSampleFormat>(like.format), like.sample_rate, 0, nullptr));
  // Owned before swr_init, so that a failure there still frees it.
  Owned<SwrContext> resampler{created};
  Check(LIBAV(swr_init)(created));
  return resampler;
}

void AppendSound(SwrContext& resampler, const AVFrame& frame, AudioClip& clip) {
  const OwnedFrame converted{LIBAV(av_frame_alloc)()};
  LIBAV(av_channel_layout_default)(&converted->ch_layout, clip.channels);
  converted->format = AV_SAMPLE_FMT_S16;
  converted->sample_rate = clip.framesPerSecond;
  // The frame has a layout, a format and a rate but no buffer, so swr_convert_frame allocates one
  // to fit.
  Check(LIBAV(swr_convert_frame)(&resampler, converted.get(), &frame));
  const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
  // The samples are interleaved: 1024 stereo frames add 2048 values.
  clip.samples.insert(clip.samples.end(), samples, samples + converted->nb_samples * clip.channels);
}

class LibavDecoder final : public VideoDecoder {
public:
  explicit LibavDecoder(std::filesystem::path file) : file(std::move(file)) { Rewind(); }

  // With pictures at 0, 0.04 and 0.08 s, a first call for 0 returns the first, shown until 0.04. A
  // call for 0.05 then returns the second, shown until 0.08. A call for 0.09 instead would pass
  // both and convert only the third. When no picture is passed, `due` stays null and `shownUntil`
  // keeps its value from the call before.
  Frame AdvanceTo(Seconds time) override {
    OwnedFrame due;
    while (upcoming && TimeOf(*upcoming) <= time) {
      due = std::exchange(upcoming, track->NextFrame());
      shownUntil = upcoming ? TimeOf(*upcoming) : TimeOf(*due) + DurationOf(*due);
    }
    return {due ? std::optional{ToBitmap(*due)} : std::nullopt, shownUntil, !upcoming};
  }

  // Opens the file anew instead of seeking. The next AdvanceTo for zero or later takes the first
  // frame, which also replaces the old `shownUntil`.
  void Rewind() override {
    track = Track::Open(file, AVMEDIA_TYPE_VIDEO);
    upcoming = track ? track->NextFrame() : nullptr;
    if (!upcoming) throw std::runtime_error("The file holds no pictures");
    firstTimestamp = upcoming->best_effort_timestamp;
  }

  AudioClipPtr ReadSound() override {
    const auto sound = Track::Open(file, AVMEDIA_TYPE_AUDIO);
    OwnedFrame frame = sound ? sound->NextFrame() : nullptr;
    if (!frame) return nullptr;

    AudioClip clip{.framesPerSecond = AudioMixer::FramesPerSecond, .channels = AudioMixer::Channels};
    const auto resampler = NewResampler(*frame);
    // The limit is tested before a frame is added, so the clip may run past it by part of a frame.
    for (; frame && clip.Length() < LongestSound; frame = sound->NextFrame()) AppendSound(*resampler, *frame, clip);
    return std::make_shared<AudioClip>(std::move(clip));
  }

private:
  Seconds ToSeconds(double ticks) const { return static_cast<Seconds>(ticks * av_q2d(track->Stream().time_base)); }

  Seconds TimeOf(const AVFrame& frame) const {
    // Converted before subtracting, so that the difference cannot overflow 64 bits. With a first
    // timestamp of 1000 and a time base of 1/1000, a frame at 1040 is due at 0.04 s.
    return ToSeconds(static_cast<double>(frame.best_effort_timestamp) - static_cast<double>(firstTimestamp));
  }

  Seconds DurationOf(const AVFrame& frame) const {
    return frame.pkt_duration > 0 ? ToSeconds(frame.pkt_duration) : UsualPictureTime;
  }

  Bitmap ToBitmap(const AVFrame& frame) {
    // sws_getCachedContext reuses the old context or frees it, so ownership is given up first.
    // Source and target sizes are equal: only the pixel format changes.
    converter.reset(LIBAV(sws_getCachedContext)(converter.release(), frame.width, frame.height,
                                                static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                                AV_PIX_FMT_RGBA, SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND,
                                                nullptr, nullptr, nullptr));
    if (!converter) throw std::runtime_error("The video's pixel format is not supported");
    const int* coefficients = LIBAV(sws_getCoefficients)(frame.colorspace);
    constexpr int Unchanged = 1 << 16;
    // Source and target share the same coefficients. The source range follows the frame, the
    // target gets the full range, and contrast and saturation are 1.0 in 16.16 fixed point.
    LIBAV(sws_setColorspaceDetails)(converter.get(), coefficients, frame.color_range == AVCOL_RANGE_JPEG, coefficients,
                                    1, 0, Unchanged, Unchanged);

    Bitmap bitmap{{frame.width, frame.height}};
    const std::size_t bytes = bitmap.RowBytes() * frame.height;
    // With 50 rows of 400 bytes the buffer has 20,128 bytes during the conversion and is cut back
    // to 20,000 after it.
    bitmap.pixels.resize(bytes + OverrunBytes);
    // RGBA is packed into one plane, so the other three stay null.
    const std::array<std::uint8_t*, 4> planes{bitmap.pixels.data()};
    const std::array<int, 4> strides{static_cast<int>(bitmap.RowBytes())};
    Check(
        LIBAV(sws_scale)(converter.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data()));
    bitmap.pixels.resize(bytes);
    return bitmap;
  }

  std::filesystem::path file;
  std::unique_ptr<Track> track;
  // Decoded one ahead, because only it tells how long the picture before it lasts.
  OwnedFrame upcoming;
  std::int64_t firstTimestamp = 0;
  Seconds shownUntil = 0;
  Owned<SwsContext> converter;
};

}  // namespace
}  // namespace libav

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file) {
  return std::make_unique<libav::LibavDecoder>(file);
}

}  // namespace engine
