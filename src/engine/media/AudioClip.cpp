/*
 * Decodes WAV bytes into 16-bit samples. FromWav finds the "fmt " chunk, checks that the format is
 * one the mixer can play, then copies the "data" chunk sample by sample. Load feeds it a resource
 * and logs a failure.
 */
#include "engine/media/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

constexpr std::size_t FileHeaderBytes = 12;
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::size_t FormatChunkBytes = 16;
constexpr std::size_t BytesPerSample = 2;
constexpr std::uint32_t PcmFormat = 1;

// Goes from the last byte to the first, so the bytes 80 BB 00 00 give 0xBB80, which is 48000. The
// caller makes sure that the range lies within `bytes`; more than four would overflow the result.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  while (length-- > 0) value = value << 8 | static_cast<std::uint8_t>(bytes[at + length]);
  return value;
}

// Empty when there is none.
std::string_view FindChunk(std::string_view file, std::string_view name) {
  for (std::size_t at = FileHeaderBytes; at + ChunkHeaderBytes <= file.size();) {
    const std::size_t length = LittleEndian(file, at + 4, 4);
    // substr cuts a length that runs past the end, so a truncated file yields the part that is
    // there.
    if (file.substr(at, 4) == name) return file.substr(at + ChunkHeaderBytes, length);
    // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += ChunkHeaderBytes + length + length % 2;
  }
  return {};
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view resourcePath) {
  // A missing resource becomes an empty text, which has no format chunk and ends in the same null
  // and message.
  auto clip = FromWav(Resources::Read(resourcePath).value_or(""));
  if (!clip) Log::Error("The sound {} is missing or is not a 16-bit WAV file", resourcePath);
  return clip;
}

AudioClipPtr AudioClip::FromWav(std::string_view file) {
  const std::string_view format = FindChunk(file, "fmt ");
  if (!file.starts_with("RIFF") || format.size() < FormatChunkBytes) return nullptr;

  AudioClip clip{.framesPerSecond = static_cast<int>(LittleEndian(format, 4, 4)),
                 .channels = static_cast<int>(LittleEndian(format, 2, 2))};
  const bool isPlainPcm = LittleEndian(format, 0, 2) == PcmFormat && LittleEndian(format, 14, 2) == BytesPerSample * 8;
  // A rate too large for int turns negative and is refused here. Channels must be checked before
  // FrameCount, which divides by them.
  if (!isPlainPcm || clip.framesPerSecond <= 0 || clip.channels < 1 || clip.channels > 2) return nullptr;

  const std::string_view data = FindChunk(file, "data");
  // Rounds down, so an odd last byte is ignored: 5 bytes make 2 samples.
  clip.samples.resize(data.size() / BytesPerSample);
  for (std::size_t index = 0; index < clip.samples.size(); ++index) {
    // The cast restores the sign: 0xFFFF becomes -1.
    clip.samples[index] = static_cast<std::int16_t>(LittleEndian(data, index * BytesPerSample, BytesPerSample));
  }
  return clip.FrameCount() > 0 ? std::make_shared<AudioClip>(std::move(clip)) : nullptr;
}

}  // namespace engine
