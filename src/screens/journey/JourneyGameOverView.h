#pragma once

#include "Tesselko.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tesselko {

// Slides up over the game screen when a journey level is done, and leads on to the next one or back to the map.
class JourneyGameOverView : public Component {
public:
  // Call it after the save that completes the level: it names the level to play next. It shows the mask.
  void Show();
  void Hide() { GetNode().SetActive(false); }
  void SetMaskShow(bool isShown) { mask->SetActive(isShown); }
  void LevelTextShow(int level);

  Handle<Button> moreBtn;
  Handle<Button> nextLevelButton;
  Handle<Text> levelText;
  Handle<Text> discText;
  // Swallows the touches that miss the panel.
  Handle<Node> mask;
  Seconds duration = 0.5f;

protected:
  void Awake() override;

private:
  void OnClickedNextLevelButton() const;
  void OnClickedMoreButton() const;

  // Where the panel rests.
  Vec2 targetPos;
};

// Anchors the node along the bottom of its parent, and hides it.
void BuildJourneyGameOverView(Node& node);

}  // namespace tesselko
