/*
 * Sets the node's width to the text's preferred width plus padding: at start, on a rect change,
 * and in the frame where Update finds a string other than the one last measured.
 */
#include "framework/layout/TextContentSizeAdjust.h"

#include "engine/core/Log.h"

namespace tesselko {

void TextContentSizeAdjust::Start() {
  if (!associatedText) associatedText = GetNode().GetInChildren<Text>();
  if (!associatedText) Log::Warning("No Text component found! Please assign a Text component in inspector.");
  Adjust();
}

void TextContentSizeAdjust::Update() {
  if (associatedText && associatedText->GetText() != previousText) Adjust();
}

void TextContentSizeAdjust::Adjust() {
  if (!associatedText) return;
  previousText = associatedText->GetText();
  GetNode().SetWidth(associatedText->PreferredWidth() + padding);
}

}  // namespace tesselko
