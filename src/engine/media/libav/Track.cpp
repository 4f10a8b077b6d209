/*
 * Opens one stream of a media file with libav and decodes it frame by frame. Track::Open sets up
 * the container and then the decoder; NextFrame takes frames out and calls FeedDecoder while the
 * decoder asks for more input. Errors become exceptions in Check, and the owning pointers release
 * what was already made.
 */
#include "engine/media/libav/Track.h"

#include <array>
#include <mutex>
#include <stdexcept>

namespace engine::libav {
namespace {

// 3840x2160 is 8,294,400 pixels and fits within these 16,777,216; 8192x4320 does not.
constexpr int MaxPicturePixels = 4096 * 4096;

// A downloaded file could otherwise be a playlist that names other files or addresses.
AVFormatContext* OpenContainer(const std::filesystem::path& file) {
  AVDictionary* options = nullptr;
  LIBAV(av_dict_set)(&options, "protocol_whitelist", "file", 0);
  LIBAV(av_dict_set)(&options, "format_whitelist", "mp4,matroska", 0);
  AVFormatContext* container = nullptr;
  // The prefix keeps a colon in the file's name from being read as the end of a protocol.
  const int result = LIBAV(avformat_open_input)(&container, ("file:" + file.string()).c_str(), nullptr, &options);
  // Freed before Check, which may throw.
  LIBAV(av_dict_free)(&options);
  Check(result);
  return container;
}

}  // namespace

int Check(int result) {
  if (result >= 0) return result;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
  LIBAV(av_strerror)(result, reason.data(), reason.size());
  throw std::runtime_error(reason.data());
}

std::unique_ptr<Track> Track::Open(const std::filesystem::path& file, AVMediaType type) {
  // The level is one global of the library, and tracks open on several workers at once.
  static std::once_flag quietened;
  std::call_once(quietened, [] { LIBAV(av_log_set_level)(AV_LOG_QUIET); });
  auto track = std::make_unique<Track>();
  track->container.reset(OpenContainer(file));
  Check(LIBAV(avformat_find_stream_info)(track->container.get(), nullptr));

  const AVCodec* codec = nullptr;
  const int index = LIBAV(av_find_best_stream)(track->container.get(), type, -1, -1, &codec, 0);
  // Only a missing stream gives null. Other errors, such as a stream without a decoder, throw in
  // Check below.
  if (index == AVERROR_STREAM_NOT_FOUND) return nullptr;
  track->stream = track->container->streams[Check(index)];

  track->decoder.reset(LIBAV(avcodec_alloc_context3)(codec));
  Check(LIBAV(avcodec_parameters_to_context)(track->decoder.get(), track->stream->codecpar));
  track->decoder->pkt_timebase = track->stream->time_base;
  track->decoder->max_pixels = MaxPicturePixels;
  Check(LIBAV(avcodec_open2)(track->decoder.get(), codec, nullptr));
  return track;
}

OwnedFrame Track::NextFrame() {
  OwnedFrame frame{LIBAV(av_frame_alloc)()};
  int result = 0;
  while ((result = LIBAV(avcodec_receive_frame)(decoder.get(), frame.get())) == AVERROR(EAGAIN)) FeedDecoder();
  if (result == AVERROR_EOF) return nullptr;
  Check(result);
  return frame;
}

void Track::FeedDecoder() {
  LIBAV(av_packet_unref)(packet.get());
  const int result = LIBAV(av_read_frame)(container.get(), packet.get());
  if (result == AVERROR_EOF) {
    // A null packet tells the decoder that the input has ended. It then hands out the frames it
    // still holds, and after them AVERROR_EOF, which ends NextFrame.
    Check(LIBAV(avcodec_send_packet)(decoder.get(), nullptr));
    return;
  }
  Check(result);
  // Packets of other streams are dropped, and the loop in NextFrame asks again.
  if (packet->stream_index == stream->index) Check(LIBAV(avcodec_send_packet)(decoder.get(), packet.get()));
}

}  // namespace engine::libav
