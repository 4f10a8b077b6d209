/*
 * Checks that music waits to be asked for and stays silent while muted, and that a request made
 * under mute is honoured once the mute is lifted.
 */
#include "engine/media/AudioSource.h"
#include "framework/audio/MusicManager.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using Music = HostTest;

TEST_F(Music, PlaysOnlyWhenAskedAndNeverWhileMuted) {
  Node& node = Scenes::Root().AddChild("Music", [](Node& built) {
    built.Add<AudioSource>().SetClip(AudioClip::Load("sounds/complete.wav"));
    built.Add<MusicManager>();
  });
  MusicManager& music = *node.Get<MusicManager>();
  const AudioSource& source = *node.Get<AudioSource>();
  RunFrames();
  EXPECT_FALSE(source.IsPlaying());

  music.SetMusicMute(true);
  music.PlayBackgroundMusic();
  EXPECT_FALSE(source.IsPlaying());

  music.SetMusicMute(false);
  // Twice the clip's length, so music still playing has gone round again.
  RunFor(2 * source.Clip()->Length());
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace tesselko
