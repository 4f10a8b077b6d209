/*
 * Encodes RGBA frames as MPEG-4 video inside an MP4 held in a memory buffer. The constructor opens
 * the encoder, writes the header and prepares one frame, which AddFrame refills each time; Finish
 * drains the encoder, writes the trailer and takes the buffer. State owns the libav objects, so
 * they are freed even when the constructor throws halfway.
 */
#include "content_server/VideoEncoder.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/media/libav/Library.h"

namespace tesselko::server {
namespace {

constexpr int Quantiser = 3;  // From 2, the finest, to 31.

void Check(int result, const char* step) {
  if (result < 0) throw std::runtime_error(fmt::format("Video encoding failed to {} (error {})", step, result));
}

}  // namespace

struct VideoEncoder::State {
  AVFormatContext* container = nullptr;
  AVStream* stream = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* converter = nullptr;
  AVFrame* frame = LIBAV(av_frame_alloc)();
  AVPacket* packet = LIBAV(av_packet_alloc)();

  ~State() {
    // The buffer is still open when Finish was not reached, and avformat_free_context does not
    // release it.
    if (container && container->pb) TakeFile();
    LIBAV(av_packet_free)(&packet);
    LIBAV(av_frame_free)(&frame);
    LIBAV(sws_freeContext)(converter);
    LIBAV(avcodec_free_context)(&codec);
    LIBAV(avformat_free_context)(container);
  }

  // A null frame drains the encoder.
  void Encode(const AVFrame* next) const {
    Check(LIBAV(avcodec_send_frame)(codec, next), "take a frame");
    // One frame in may give no packet or several. The loop normally ends when the encoder wants
    // more input or is drained.
    while (LIBAV(avcodec_receive_packet)(codec, packet) == 0) {
      packet->duration = 1;
      // Packets count in frames, the stream in the units that the muxer settled on while writing
      // the header. From 1/30 to 1/15360, a duration of 1 becomes 512.
      LIBAV(av_packet_rescale_ts)(packet, codec->time_base, stream->time_base);
      Check(LIBAV(av_interleaved_write_frame)(container, packet), "write a frame");
    }
  }

  std::string TakeFile() const {
    std::uint8_t* bytes = nullptr;
    // Clearing `pb` keeps the destructor from closing the buffer a second time.
    const int size = LIBAV(avio_close_dyn_buf)(std::exchange(container->pb, nullptr), &bytes);
    std::string file(bytes, bytes + size);
    LIBAV(av_free)(bytes);
    return file;
  }
};

VideoEncoder::VideoEncoder(int width, int height, int framesPerSecond) : state(std::make_unique<State>()) {
  Check(LIBAV(avformat_alloc_output_context2)(&state->container, nullptr, "mp4", nullptr), "make a container");
  Check(LIBAV(avio_open_dyn_buf)(&state->container->pb), "make a buffer");

  // MPEG-4 part 2 is built into every libavcodec, and is quick enough to encode while the client waits.
  AVCodecContext* codec = state->codec = LIBAV(avcodec_alloc_context3)(LIBAV(avcodec_find_encoder)(AV_CODEC_ID_MPEG4));
  codec->width = width;
  codec->height = height;
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  codec->time_base = {1, framesPerSecond};
  codec->gop_size = framesPerSecond;
  // Both must be set before the encoder opens. The first puts the codec's setup data in the file
  // header, the second holds the quality constant and lets the bit rate vary.
  codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_QSCALE;
  codec->global_quality = Quantiser * FF_QP2LAMBDA;
  Check(LIBAV(avcodec_open2)(codec, nullptr, nullptr), "open the encoder");

  state->stream = LIBAV(avformat_new_stream)(state->container, nullptr);
  state->stream->time_base = codec->time_base;
  Check(LIBAV(avcodec_parameters_from_context)(state->stream->codecpar, codec), "describe the stream");
  Check(LIBAV(avformat_write_header)(state->container, nullptr), "write the header");

  AVFrame* frame = state->frame;
  frame->width = width;
  frame->height = height;
  frame->format = codec->pix_fmt;
  frame->quality = codec->global_quality;
  frame->pts = 0;
  Check(LIBAV(av_frame_get_buffer)(frame, 0), "make a frame");
  state->converter = LIBAV(sws_getContext)(width, height, AV_PIX_FMT_RGBA, width, height, codec->pix_fmt, SWS_BILINEAR,
                                           nullptr, nullptr, nullptr);
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::AddFrame(std::span<const std::uint8_t> rgba) {
  AVFrame* frame = state->frame;
  // The encoder may still refer to the last frame's pixels; in that case this gives the frame a
  // buffer of its own.
  Check(LIBAV(av_frame_make_writable)(frame), "reuse the frame");
  // RGBA is one packed plane, so the other pointers stay null. Rows must follow each other without
  // padding: 512 pixels take 2048 bytes.
  const std::array<const std::uint8_t*, 4> planes{rgba.data()};
  const std::array<int, 4> strides{frame->width * 4};
  Check(
      LIBAV(sws_scale)(state->converter, planes.data(), strides.data(), 0, frame->height, frame->data, frame->linesize),
      "convert a frame");
  state->Encode(frame);
  // In units of 1/framesPerSecond: at 30 frames per second, a pts of 30 is one second in.
  ++frame->pts;
}

std::string VideoEncoder::Finish() {
  state->Encode(nullptr);
  Check(LIBAV(av_write_trailer)(state->container), "write the index");
  return state->TakeFile();
}

}  // namespace tesselko::server
