/*
 * Follows a language from the device's tag through the manager to labels, images and the selector.
 * At launch the fixture installs a small table in which German has real texts and other languages
 * have just an entry, which is enough for switching to them. Tests then change the language, or
 * relaunch with another device tag, and read what lookups and components show. Failed lookups and
 * refused changes are logged, so the expected message is announced before the call.
 */
#include "framework/kit/Buttons.h"
#include "framework/localization/LanguageSelector.h"
#include "framework/localization/LocalizationSettingsService.h"
#include "framework/localization/LocalizedImage.h"
#include "framework/localization/LocalizedText.h"
#include "framework/localization/QuickLocalizationTool.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using enum LanguageType;

class Localization : public HostTest {
protected:
  void OnLaunch() override {
    const auto table = std::make_shared<LocalizationData>();
    table->AddOrUpdateItem("Play", German, "Spielen");
    table->AddOrUpdateItem("{0} of {1}", German, "von {1}: {0}");
    for (const auto language : {ChineseSimplified, ChineseTraditional, Hindi, Norwegian, Spanish}) {
      table->AddOrUpdateItem("Other", language, "");
    }
    // Installed once the table is filled, so the languages it carries are known from the start.
    LocalizationManager::Install({table});
  }

  static LocalizationManager& Manager() { return LocalizationManager::Instance(); }
};

TEST_F(Localization, EveryLaunchStartsInTheDevicesLanguageIfItIsCarried) {
  const std::tuple<const char*, LanguageType, const char*> cases[] = {
      {"de-AT", German, "de"},     {"zh", ChineseSimplified, "zh"}, {"zh-HK", ChineseTraditional, "zh-TW"},
      {"hi-IN", English, "en"},    {"fr-FR", English, "en"},        {"nb-NO", Norwegian, "en"},
      {"es-ES", Spanish, "es_419"}};
  for (const auto& [tag, language, requestCode] : cases) {
    // Leaves a choice that no case expects, so a language remembered across the launch would fail
    // the check.
    Manager().ChangeLanguage(Hindi);
    options.device.language = tag;
    Relaunch();
    EXPECT_EQ(Manager().CurrentLanguage(), language) << tag;
    EXPECT_EQ(LocalizationSettingsService::GetCurrentLanguageRequestHead(), requestCode) << tag;
  }
}

TEST_F(Localization, LookupsFallBackToTheKey) {
  Manager().ChangeLanguage(German);
  // Arguments are matched by index, not by order of appearance, which lets a translation swap
  // them.
  EXPECT_EQ(Localize("{0} of {1}", 3, "36"), "von 36: 3");
  // The key exists for other languages but not for German, so the key itself is shown.
  EXPECT_EQ(Localize("Other"), "Other");
  EXPECT_EQ(Manager().GetLocalizedText("Play", "Menu"), "Spielen");

  log.Expect("Localization key 'Quit' not found in category 'Menu'");
  EXPECT_EQ(Manager().GetLocalizedText("Quit", "Menu"), "Quit");
  log.Expect("Format error for key '{0} of {1}': ");
  // One argument is too few for two placeholders. The translation then comes back unformatted, so
  // the player still sees some text.
  EXPECT_EQ(Localize("{0} of {1}", 3), "von {1}: {0}");
  log.Expect("Language French is not supported!");
  Manager().ChangeLanguage(French);
  EXPECT_EQ(Manager().CurrentLanguage(), German);
}

TEST_F(Localization, LabelsAndImagesFollowTheLanguageEvenFromHiding) {
  Node& canvas = AddCanvas();
  Text& shown = Kit::Label(canvas, "Shown", {}, "Play"_loc);
  Text& hidden = canvas.AddChild("Hidden").Add<Text>("Play");
  hidden.GetNode().Add<LocalizedText>();
  // The language changes while this label is inactive, so it has to catch up when it is shown
  // again.
  hidden.GetNode().SetActive(false);
  Text& replaced = Kit::Label(canvas, "Replaced", {}, "Play"_loc);
  // Setting plain words unties the label from its key; otherwise the next change of language would
  // overwrite the "12".
  Kit::SetWords(replaced, "12");
  Image& flag = Kit::Art(canvas, "Flag", {}, "common/star");
  // Of two entries for German, the one without a picture is skipped. Hindi has no entry, which
  // brings back the sprite the image started with.
  flag.GetNode().Add<LocalizedImage>().SetLanguageImages({{German, {}}, {German, Sprite::Load("common/check")}});

  Manager().ChangeLanguage(German);
  hidden.GetNode().SetActive(true);
  EXPECT_EQ(shown.GetText(), "Spielen");
  EXPECT_EQ(hidden.GetText(), "Spielen");
  EXPECT_EQ(replaced.GetText(), "12");
  EXPECT_EQ(flag.GetSprite(), Sprite::Load("common/check"));
  Manager().ChangeLanguage(Hindi);
  EXPECT_EQ(flag.GetSprite(), Sprite::Load("common/star"));
}

TEST_F(Localization, SelectorWrapsRound) {
  Node& canvas = AddCanvas();
  auto& selector = canvas.Add<LanguageSelector>();
  selector.currentLanguageText = Kit::Label(canvas, "Name", At::Top({400, 100}), {});
  selector.previousButton = Kit::IconButton(canvas, "Previous", At::Left({110, 110}), "arrow_back");
  selector.nextButton = Kit::IconButton(canvas, "Next", At::Right({110, 110}), "arrow_forward");
  Tap("Previous");
  // English is first and Spanish last in the selector's order, so going back from English wraps to
  // Spanish, shown by its own name, and going forward returns.
  EXPECT_TRUE(FindText("Español"));
  Tap("Next");
  EXPECT_EQ(Manager().CurrentLanguage(), English);
}

TEST(GeneratedKeys, AreShortPlainWords) {
  using QuickLocalizationTool::GenerateKeyFromText;
  // Letters become lower case, punctuation is dropped, and a run of blanks and line breaks turns
  // into one underscore.
  EXPECT_EQ(GenerateKeyFromText("Well done,\r\n\"Ann\" (1st)!"), "well_done_ann_1st");
  // The limit is 50 characters, not bytes: 49 letters and one "é" remain, which take 51 bytes in
  // UTF-8. Cutting by bytes would split the letter.
  EXPECT_EQ(GenerateKeyFromText(std::string(49, 'A') + "éé"), std::string(49, 'a') + "é");
}

}  // namespace
}  // namespace tesselko
