/*
 * Plays a small video that the tests write themselves with libavformat, and checks pictures, sound
 * and events. WriteVideo stores three one-second JPEG pictures with a constant sound level for
 * each, so one pixel or one sample tells which second is playing. The Video fixture writes the
 * file before each test, puts a player on a canvas and joins its events into a string. Tests move
 * time on with RunFor and then read the target texture and the shared mixer.
 */
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/media/VideoPlayer.h"
#include "support/HostTest.h"
#include "support/Pixels.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace engine {
namespace {

// Each is shown for a second.
constexpr Color Pictures[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const Vec2Int VideoSize{34, 18};
constexpr int SamplesPerSecond = 8000;

// The packet only borrows the bytes of data, which is taken by value and so outlives the write.
// Needs the header to be written first, since that may change the stream's time base.
void WritePacket(AVFormatContext& file, const AVStream& stream, int second, std::string data) {
  AVPacket* packet = av_packet_alloc();
  packet->data = reinterpret_cast<std::uint8_t*>(data.data());
  packet->size = static_cast<int>(data.size());
  packet->stream_index = stream.index;
  packet->pts = packet->dts = second;
  packet->duration = 1;
  // Each JPEG or block of samples can be decoded without those before it.
  packet->flags = AV_PKT_FLAG_KEY;
  // Times were given in whole seconds; the file wants them in the stream's own units.
  av_packet_rescale_ts(packet, {1, 1}, stream.time_base);
  EXPECT_EQ(av_write_frame(&file, packet), 0);
  av_packet_free(&packet);
}

// The sound is a steady level that rises by an eighth with every picture.
void WriteVideo(const std::filesystem::path& path) {
  AVFormatContext* file = nullptr;
  avformat_alloc_output_context2(&file, nullptr, "mov", nullptr);
  AVStream* pictures = avformat_new_stream(file, nullptr);
  pictures->time_base = {1, 1};
  *pictures->codecpar = {.codec_type = AVMEDIA_TYPE_VIDEO, .codec_id = AV_CODEC_ID_MJPEG};
  pictures->codecpar->width = VideoSize.x;
  pictures->codecpar->height = VideoSize.y;
  AVStream* sound = avformat_new_stream(file, nullptr);
  sound->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
  sound->codecpar->codec_id = AV_CODEC_ID_PCM_S16LE;
  sound->codecpar->sample_rate = SamplesPerSecond;
  av_channel_layout_default(&sound->codecpar->ch_layout, 2);

  avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE);
  EXPECT_GE(avformat_write_header(file, nullptr), 0);
  for (int second = 0; const Color& color : Pictures) {
    WritePacket(*file, *pictures, second, ImageCodec::EncodeJpeg(Bitmap::Filled(VideoSize, color)));
    // Four bytes per sample: two channels of 16 bits. Repeating one byte makes both halves of a
    // sample equal, so the first second holds 0x1010 = 4112, and 4112 / 32768 is about 0.125.
    WritePacket(*file, *sound, second, std::string(SamplesPerSecond * 4, static_cast<char>(0x10 * (second + 1))));
    ++second;
  }
  // Writes the index of the file, so it has to come before the output is closed.
  av_write_trailer(file);
  avio_closep(&file->pb);
  avformat_free_context(file);
}

class Video : public HostTest {
protected:
  void OnLaunch() override {
    WriteVideo(file);
    player = AddCanvas().Add<VideoPlayer>();
    player->SetFile(file);
    player->onPrepared.Connect(*player, [this] { events += "prepared "; });
    player->onStarted.Connect(*player, [this] { events += "started "; });
    player->onLoopPointReached.Connect(*player, [this] { events += "end "; });
    player->onError.Connect(*player, [this](const std::string&) { events += "error "; });
  }

  // Needs a target texture to have been set.
  Color Shown(Vec2Int at = {5, 5}) const { return player->TargetTexture()->ReadPixels().At(at); }

  static float Heard() {
    std::array<float, 2000> samples{};
    AudioMixer::Shared().Mix(samples);
    // The level is constant within a second, so a single sample is enough.
    return samples.back();
  }

  std::filesystem::path file = dataFolder.Path() / "a:video.mp4";
  Handle<VideoPlayer> player;
  std::string events;
};

TEST_F(Video, PlaysPausesAndLoopsOnTheGameClockWithItsSound) {
  player->SetLooping(true);
  player->Prepare();
  RunFor(1);
  ASSERT_EQ(player->VideoSize(), VideoSize);
  // The target is set only after preparing, and the first picture must appear on it without
  // Play().
  player->SetTargetTexture(Texture::Create(VideoSize));
  EXPECT_THAT(Shown(), LooksLike(Pictures[0]));

  player->Play();
  RunFor(1.2);
  player->Pause();
  // Paused time does not count: the player stays at 1.2 s, within the second picture, and is
  // silent.
  RunFor(5);
  EXPECT_THAT(Shown(), LooksLike(Pictures[1]));
  EXPECT_EQ(Heard(), 0);

  player->Play();
  // 1.2 + 1.7 = 2.9 s, just short of the end at 3 s, so there is no "end" yet. The next 0.3 s
  // cross it and land in the first picture again, with its level of 0.125.
  RunFor(1.7);
  EXPECT_NEAR(Heard(), 0.25, 0.01);
  EXPECT_EQ(events, "prepared started started ");
  RunFor(0.3);
  EXPECT_EQ(events, "prepared started started end ");
  EXPECT_THAT(Shown(), LooksLike(Pictures[0]));
  EXPECT_NEAR(Heard(), 0.125, 0.01);
  player->SetMuted(true);
  EXPECT_EQ(Heard(), 0);
}

TEST_F(Video, EndsOnItsLastPictureFittedInsideTheTarget) {
  player->SetTargetTexture(Texture::Create({40, 40}));
  // Play() without Prepare() prepares by itself, hence the "prepared" event.
  player->Play();
  RunFor(10);
  EXPECT_EQ(events, "prepared started end ");
  EXPECT_FALSE(player->IsPlaying());
  // The picture of 34 by 18 is scaled by 40 / 34 to about 40 by 21, which leaves bars of some 9
  // pixels above and below. The first point lies in the picture, the second in a bar.
  EXPECT_THAT(Shown({1, 20}), LooksLike(Pictures[2]));
  EXPECT_THAT(Shown({20, 5}), LooksLike(Color::Black()));
}

TEST_F(Video, SaysNothingMoreOnceStopped) {
  player->Play();
  // No frame has run since Play(), so neither "prepared" nor "started" may still arrive.
  player->Stop();
  RunFor(1);
  EXPECT_EQ(events, "");

  // Connected after the recording handler, so "prepared" is noted before the node is hidden;
  // "started" must then not follow.
  player->onPrepared.Connect(*player, [this] { player->GetNode().SetActive(false); });
  player->Play();
  RunFor(5);
  EXPECT_EQ(events, "prepared ");
}

TEST_F(Video, ReportsFilesThatAreMissingBrokenOrPointElsewhere) {
  // A playable neighbour for the script below to name: following it would succeed, so the error
  // shows that it was not followed.
  std::filesystem::copy_file(file, dataFolder.Path() / "other.mp4");
  const std::string whole = Files::Read(file).value();
  for (const std::string& content :
       {whole.substr(0, whole.size() / 2), std::string{"ffconcat version 1.0\nfile other.mp4\n"}}) {
    ASSERT_TRUE(Files::Write(file, content));
    player->Play();
    RunFor(0.1);
  }
  // Taken as a file path, and no such file exists.
  player->SetFile("http://localhost/video.mp4");
  player->Play();
  RunFor(0.1);
  EXPECT_EQ(events, "error error error ");
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace engine
