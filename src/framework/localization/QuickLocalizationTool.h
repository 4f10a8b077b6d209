#pragma once

#include <string>
#include <string_view>

#include "Tesselko.h"
#include "engine/scene/Node.h"

// Helps a developer find the texts that are not localised.
namespace tesselko::QuickLocalizationTool {

// Gives every such text below `root` a LocalizedText with a generated key.
void QuickLocalize(Node& root, std::string_view category);
// Lower-case words joined by "_", without punctuation and at most 50 characters long.
std::string GenerateKeyFromText(std::string_view text);
// Logs those of the whole scene.
void CollectUnlocalizedTexts();

}  // namespace tesselko::QuickLocalizationTool
