/*
 * Finds texts that have no LocalizedText yet, and either gives them one or logs them. Both jobs
 * take their list from UnlocalizedTexts, so they agree on what counts. The key for a new component
 * is made from the words that the text shows at that moment.
 */
#include "framework/localization/QuickLocalizationTool.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "framework/localization/LocalizedText.h"

namespace tesselko::QuickLocalizationTool {
namespace {

constexpr int LongestKey = 50;
constexpr std::string_view Dropped = "\r!?.,:;()[]{}\"'";

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so this is true once per
// character.
bool BeginsCharacter(char byte) {
  return (byte & 0xC0) != 0x80;
}

std::vector<Text*> UnlocalizedTexts(const Node& root) {
  auto texts = root.GetAllInChildren<Text>();
  // Leaving out nodes that have a LocalizedText keeps a second run from adding another.
  std::erase_if(texts, [](const Text* text) {
    return text->GetText().empty() || text->Style().face == FontFace::Icons || text->GetNode().Get<LocalizedText>();
  });
  return texts;
}

}  // namespace

void QuickLocalize(Node& root, std::string_view category) {
  const auto texts = UnlocalizedTexts(root);
  for (Text* text : texts) {
    const std::string key = GenerateKeyFromText(text->GetText());
    text->GetNode().Add<LocalizedText>().SetLocalizationKey(key, category);
    Log::Info("Added LocalizedText to {} with key: {}", text->GetNode().Name(), key);
  }
  Log::Info("Quick Localization completed! Added {} LocalizedText components.", texts.size());
}

std::string GenerateKeyFromText(std::string_view text) {
  if (text.empty()) return "empty";
  std::string key;
  int characters = 0;
  for (const char byte : ToLower(text)) {
    if (Dropped.find(byte) != std::string_view::npos) continue;
    // Counts characters, not bytes, and stops at the first byte of the 51st, so none is cut in
    // half. Dropped ones do not count: "Hello, World!" gives hello_world, 11 characters.
    if (BeginsCharacter(byte) && ++characters > LongestKey) break;
    key += byte == ' ' || byte == '\n' ? '_' : byte;
  }
  return key;
}

void CollectUnlocalizedTexts() {
  Log::Info("=== Unlocalized Texts in Scene ===");
  for (const Node* root : {&Scenes::Root(), &Scenes::PersistentRoot()}) {
    for (const Text* text : UnlocalizedTexts(*root))
      Log::Info("Text: {} - '{}'", text->GetNode().Name(), text->GetText());
  }
}

}  // namespace tesselko::QuickLocalizationTool
