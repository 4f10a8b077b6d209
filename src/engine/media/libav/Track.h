#pragma once

#include <filesystem>
#include <memory>

#include "engine/media/libav/Library.h"

namespace engine::libav {

struct Release {
  void operator()(AVCodecContext* decoder) const { LIBAV(avcodec_free_context)(&decoder); }
  void operator()(AVFormatContext* container) const { LIBAV(avformat_close_input)(&container); }
  void operator()(AVFrame* frame) const { LIBAV(av_frame_free)(&frame); }
  void operator()(AVPacket* packet) const { LIBAV(av_packet_free)(&packet); }
  void operator()(SwrContext* resampler) const { LIBAV(swr_free)(&resampler); }
  void operator()(SwsContext* converter) const { LIBAV(sws_freeContext)(converter); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;
using OwnedFrame = Owned<AVFrame>;

// Throws for a result that is an error, and returns any other.
int Check(int result);

// The pictures or the sound of a file, decoded frame by frame.
class Track {
public:
  // Null when the file has no track of this type.
  static std::unique_ptr<Track> Open(const std::filesystem::path& file, AVMediaType type);

  const AVStream& Stream() const { return *stream; }
  // Null after the last.
  OwnedFrame NextFrame();

private:
  void FeedDecoder();

  Owned<AVFormatContext> container;
  const AVStream* stream = nullptr;
  Owned<AVCodecContext> decoder;
  Owned<AVPacket> packet{LIBAV(av_packet_alloc)()};
};

}  // namespace engine::libav
