/*
 * Shows a localized label through a two-language table and checks that its text follows each
 * language change while the argument 1250 keeps replacing {0}.
 */
#include "engine/ui/Text.h"
#include "samples/localization/LocalizationExample.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using LocalizationExampleTest = HostTest;

TEST_F(LocalizationExampleTest, ItsLabelFollowsTheLanguageAndKeepsItsParameter) {
  const auto table = std::make_shared<LocalizationData>();
  table->AddOrUpdateItem("game.score", LanguageType::English, "Score: {0}");
  table->AddOrUpdateItem("game.score", LanguageType::Japanese, "スコア {0}");
  LocalizationManager::Install({table});

  Node& node = AddCanvas().AddChild("Description");
  node.Add<Text>();
  auto& example = node.Add<LocalizationExample>();
  example.descriptionText = node.Add<LocalizedText>();
  RunFrames(2);
  AwaitText("Score: 1250");
  example.SetJapanese();
  AwaitText("スコア 1250");
  // Stepping on from Japanese has to arrive at English, the only other language the table holds.
  example.NextLanguage();
  AwaitText("Score: 1250");
}

}  // namespace
}  // namespace tesselko
