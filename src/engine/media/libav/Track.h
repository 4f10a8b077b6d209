#pragma once

#include <filesystem>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace engine::libav {

template <class T, void (*Free)(T**)>
struct Release {
  void operator()(T* object) const { Free(&object); }
};

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Release<T, Free>>;
using OwnedFrame = Owned<AVFrame, av_frame_free>;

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

  Owned<AVFormatContext, avformat_close_input> container;
  const AVStream* stream = nullptr;
  Owned<AVCodecContext, avcodec_free_context> decoder;
  Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
};

}  // namespace engine::libav
