/*
 * Tries the shared interface kit, the effects and the audio service inside the menu scene, with
 * the first tab as the drawing area. The interface tests lay out controls, let time pass, tap them
 * as a player would, and keep a screenshot of the result. The sound tests look into the shipped
 * audio repository and ask the service to play by name. Tests count clicks or retries through
 * connected signals, so a touch that is swallowed or counted twice shows up.
 */
#include "MenuSceneTest.h"
#include "engine/core/Screen.h"
#include "engine/gfx/Texture.h"
#include "framework/audio/AudioService.h"
#include "framework/effects/EffectService.h"
#include "framework/repositories/DataHandler.h"

namespace tesselko {
namespace {

using KitTest = MenuSceneTest;

TEST_F(KitTest, SamplerAnswersTouchesAndKeepsLongLabelsInside) {
  Node& page = *tabs[0];
  Kit::Header(page, "Settings"_loc);
  Node& card = Kit::Card(page, "Card", At::TopBand(330, 180, Theme::Margin));
  Kit::Label(card, "Heading", At::TopLeft({600, 80}, {40, 32}), "Sound", Theme::Heading.Left());
  Kit::Label(card, "Caption", At::TopLeft({600, 50}, {40, 110}), "Clicks and chimes", Theme::Caption.Left());
  Toggle& toggle = Kit::Switch(card, "Switch", At::TopRight(Kit::SwitchSize, {40, 56}));
  Kit::Progress(card, "Progress", At::BottomLeft({680, 28}, {40, 66})).SetValue(0.6f);
  Kit::StarAmount(card, "Stars", At::BottomRight({240, 72}, {40, 44}), "1250");

  // This frame gets no picture and keeps its placeholder, in contrast to the next one, whose
  // placeholder must vanish once SetPicture is called.
  Kit::Picture(page, "Waiting", At::TopLeft({322, 322}, {32, 550}));
  auto& frame = Kit::Picture(page, "Loaded", At::Top({322, 322}, 550));
  frame.SetPicture(Texture::FromBitmap(Bitmap::Filled({8, 8}, Color::Hex(0x6FB7A4))));
  Kit::Art(frame.GetNode(), "Check", At::TopRight({72, 72}, {16, 16}), "common/check");
  Kit::Art(frame.GetNode(), "Lock", At::Center({110, 110}), "common/lock");
  Kit::Spinner(Kit::Card(page, "Busy", At::TopRight({322, 322}, {32, 550})), "Spinner");

  Node& buttons = Kit::Column(page, "Buttons", At::TopBand(620, 920, 160));
  const Placement place = At::Center({0, Theme::ButtonHeight});
  Kit::PillButton(buttons, "Play", place, "Play"_loc, Kit::Primary, "play_arrow");
  Kit::VideoButton(buttons, "Video", place, "Watch a video");
  // A label far longer than its button, with an icon taking room as well; the last check requires
  // it to end before the button's right edge.
  Button& wordy =
      Kit::PillButton(buttons, "Wordy", place, "Alle gespeicherten Puzzles löschen", Kit::Secondary, "delete");
  Node& tools = Kit::Row(buttons, "Tools", place);
  Kit::IconButton(tools, "Hint", At::Center({110, 110}), "lightbulb", Kit::Primary);
  Kit::IconButton(tools, "Share", At::Center({110, 110}), "share");
  Button& small = Kit::IconButton(tools, "Small", At::Center({70, 70}), "close", Kit::Secondary);
  int clicks = 0;
  small.onClick.Connect(small, [&] { ++clicks; });
  RunFor(0.5);

  Tap("Switch");
  // The face is 70 wide and ends 35 from its centre, so a tap at 50 lands 15 outside it and still
  // has to count.
  Fingers().Tap(Screen::FromWorld(small.GetNode().ToWorld({50, 0})));
  RunFor(0.5);
  Shot("kit");

  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(clicks, 1) << "a small button reaches beyond its face";
  EXPECT_FALSE(frame.Placeholder().IsActiveSelf());
  EXPECT_LT(Kit::LabelOf(wordy).GetNode().WorldRect().XMax(), wordy.GetNode().WorldRect().XMax());
}

TEST_F(KitTest, FailedListOffersRetry) {
  auto& states =
      Kit::ListStates(*tabs[0], "States", At::Fill(), "No puzzles yet", "Pictures you start will wait here.");
  int retries = 0;
  states.onRetry.Connect(states, [&] { ++retries; });
  states.Show(ListState::Empty);
  RunFrames();
  Shot("list-empty");
  // An empty list is a normal result, so it offers no retry; that button belongs to the failed
  // state.
  EXPECT_FALSE(FindText("Try again"));

  states.Show(ListState::Failed);
  TapText("Try again");
  RunFor(0.3);
  Shot("list-failed");
  EXPECT_EQ(retries, 1);
}

TEST_F(KitTest, EffectsLetTouchesThroughAndRemoveThemselves) {
  Node& stage = Kit::Box(*tabs[0], "Stage", At::Fill(), Color::Hex(0x6B5B4B)).GetNode();
  int clicks = 0;
  Kit::Pressable(stage).onClick.Connect(stage, [&] { ++clicks; });
  auto& effects = *EffectService::Instance();
  // Effects are added as children of the stage, which lets the child count show when they are
  // gone.
  effects.PlayEffect("great", stage, {0, 520});
  effects.PlayEffect("excellent", stage, {0, 0});
  effects.PlayEffect("good", stage, {0, -380});
  effects.PlayStarEffect(stage, stage.ToWorld({300, -680}), Vec2{0.5f});
  RunFor(0.33);
  Shot("effects");
  // Tapped while all four effects are still on screen: one that took the touch would keep the
  // click from the stage.
  Fingers().Tap(stage);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(stage.ChildCount(), 4);
  RunFor(2);
  EXPECT_EQ(stage.ChildCount(), 0);
}

TEST_F(KitTest, EverySoundOfTheGameShips) {
  for (const char* name : {"click", "aside", "link", "puzzle-piece-rotate", "puzzle-piece-connected", "good", "great",
                           "excellent", "complete", "hint", "wheel", "star_get", "menu-back"}) {
    const auto* entry = DataHandler::Instance()->GetAudioRepository().GetByName(name);
    // Stops the test on a missing entry, since the loop below goes through its pointer.
    ASSERT_TRUE(entry && entry->GetClip(RandomClip)) << name;
    for (const AudioClipPtr& clip : entry->clips) {
      // The peak shows that the clip isn't silent. The last sample has to be near zero, because a
      // jump from a high value to silence is heard as a crack.
      EXPECT_GT(std::ranges::max(clip->samples), 3000) << name << " can be heard";
      EXPECT_LT(std::abs(clip->samples.back()), 100) << name << " ends without a crack";
    }
  }
}

TEST_F(KitTest, ASoundIsNotRestartedTooSoonNorPlayedWhileMuted) {
  auto& source = Scenes::Root().AddChild("Ear").Add<AudioSource>();
  const auto sounds = [&](std::string_view name) {
    // The source is stopped first, so IsPlaying tells whether this very call started the sound.
    // Stopping does not shorten the wait before a repeat.
    source.Stop();
    AudioService::Instance()->PlaySfx(name, &source, 1, 0);
    return source.IsPlaying();
  };
  const Seconds length = DataHandler::Instance()->GetAudioRepository().GetByName("good")->clips[0]->Length();

  EXPECT_TRUE(sounds("good"));
  RunFor(length * 0.1);
  // A repeat is refused after a tenth of the clip's length and allowed after a quarter, 0.1 +
  // 0.15. The wait is kept by name: "hint" plays at the moment when "good" may not.
  EXPECT_FALSE(sounds("good"));
  EXPECT_TRUE(sounds("hint"));
  RunFor(length * 0.15);
  EXPECT_TRUE(sounds("good"));
  EXPECT_FALSE(sounds("good"));
  AudioService::SetMusicMute(true);
  // "click" has not been played before in this test, so it is the mute that silences it and not
  // the wait. Muting the music therefore covers effects too.
  EXPECT_FALSE(sounds("click"));
}

TEST_F(KitTest, MasterVolumeRunsFromSilenceToFullInDecibels) {
  // Decibels run in a straight line, -80 + 80 * value, so 0.25 gives -60. Values outside 0 to 1
  // are clamped first: 2 counts as 1 and -1 as 0.
  for (const auto [value, decibels] :
       {std::pair{1.0f, 0.0f}, {0.0f, -80.0f}, {0.25f, -60.0f}, {2.0f, 0.0f}, {-1.0f, -80.0f}}) {
    AudioService::SetMasterVolume(value);
    EXPECT_FLOAT_EQ(AudioMixer::Shared().MasterVolume(), decibels) << value;
  }
  // The loop ends at -80 dB on the shared mixer; this puts full volume back.
  AudioService::SetMasterVolume(1);
}

}  // namespace
}  // namespace tesselko
