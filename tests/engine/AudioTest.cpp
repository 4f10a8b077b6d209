/*
 * Plays clips with known samples and compares the mixed output with values worked out by hand. The
 * clip and mixer tests stand alone, while the source tests go through AudioMixer::Shared(), so
 * what a source starts is heard in the next Loudness().
 */
#include <gmock/gmock.h>

#include "engine/media/AudioSource.h"
#include "support/HostTest.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

AudioClipPtr Steady(float level, Seconds length) {
  // A level of 0.25 becomes samples of 8192. Levels must stay below 1, because 32768 does not fit
  // a 16-bit sample.
  constexpr int Rate = 1000;
  return std::make_shared<AudioClip>(AudioClip{Rate, 1, std::vector<std::int16_t>(length * Rate, level * 32768)});
}

float Loudness() {
  std::array<float, AudioMixer::Channels> frame{};
  AudioMixer::Shared().Mix(frame);
  return frame[1];
}

TEST(AudioClip, ReadsPcmWavAndNothingElse) {
  // The odd LIST chunk is followed by a padding byte that its length leaves out. The s suffix
  // keeps the zero bytes.
  const std::string wav =
      "RIFF\0\0\0\0WAVE"
      "LIST\1\0\0\0x\0"
      "fmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\0\0\0\0\4\0\x10\0"
      "data\4\0\0\0\1\2\xFE\xFF"s;
  const auto clip = AudioClip::FromWav(wav);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->framesPerSecond, 44100);
  EXPECT_EQ(clip->FrameCount(), 1);
  EXPECT_THAT(clip->samples, ElementsAre(0x201, -2));
  for (std::size_t length = 0; length < wav.size(); ++length) EXPECT_FALSE(AudioClip::FromWav(wav.substr(0, length)));
}

TEST(AudioMixer, ResamplesLoopsAndEnds) {
  // At half the mixer's rate each clip frame lasts two output frames, so the values between are
  // interpolated: 0, 0.25, 0.5. After the last sample the sound slopes to silence, or to the first
  // sample when looping.
  const auto ramp = std::make_shared<AudioClip>(AudioClip{AudioMixer::FramesPerSecond / 2, 1, {0, 16384}});
  const auto leftOf = [&](AudioMixer::Playback playback) {
    AudioMixer mixer;
    mixer.Play(ramp, playback);
    std::array<float, 12> samples{};
    mixer.Mix(samples);
    return std::array{samples[0], samples[2], samples[4], samples[6], samples[8], samples[10]};
  };
  EXPECT_THAT(leftOf({}), ElementsAre(0, 0.25f, 0.5f, 0.25f, 0, 0));
  EXPECT_THAT(leftOf({.loop = true}), ElementsAre(0, 0.25f, 0.5f, 0.25f, 0, 0.25f));
  // 0.5 times 4 would be 2, but the output stops at 1.
  EXPECT_THAT(leftOf({.volume = 4, .pitch = 2}), ElementsAre(0, 1, 0, 0, 0, 0));
}

using AudioSources = HostTest;

TEST_F(AudioSources, OneShotsOverlapTheClipUnderEveryVolume) {
  auto& source = AddCanvas().Add<AudioSource>();
  source.SetClip(Steady(0.25f, 1));
  source.Play();
  source.Play();
  source.PlayOneShot(Steady(0.5f, 1), 0.5f);
  // The second Play restarts the clip instead of adding to it: 0.25 + 0.5 * 0.5 = 0.5.
  EXPECT_FLOAT_EQ(Loudness(), 0.5f);
  source.SetVolume(0.5f);
  AudioMixer::Shared().SetMasterVolume(-20);
  // The source halves this to 0.25, and -20 decibels is a factor of 0.1.
  EXPECT_FLOAT_EQ(Loudness(), 0.025f);
  source.SetMuted(true);
  EXPECT_EQ(Loudness(), 0);

  source.SetMuted(false);
  source.GetNode().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Loudness(), 0);
}

TEST_F(AudioSources, PlayOnTheClockWithoutADevice) {
  auto& source = AddCanvas().Add<AudioSource>();
  source.SetClip(Steady(0.25f, 1));
  source.SetPitch(2);
  source.Play();
  // At pitch 2 the one-second clip lasts 0.5 seconds, between the two checks.
  RunFor(0.4);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.2);
  EXPECT_FALSE(source.IsPlaying());

  // A burst of silent one-shots must not crowd out the music.
  source.SetLooping(true);
  source.Play();
  for (int count = 0; count < 100; ++count) source.PlayOneShot(Steady(0, 1));
  RunFor(3);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FLOAT_EQ(Loudness(), 0.25f);
}

}  // namespace
}  // namespace engine
