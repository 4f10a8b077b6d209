#pragma once

#include <string>
#include <vector>

#include "engine/scene/NodeTemplate.h"
#include "engine/ui/RawImage.h"
#include "samples/catalogue/PuzzleSettingWidget.h"

namespace tesselko {

// A puzzle's tile, with a button for each of its piece counts. The Button on its own node presses the first of them.
class PuzzleItemWidget : public Component {
public:
  void SetPuzzleInfo(PuzzleInfoPtr puzzle);
  const PuzzleInfoPtr& PuzzleInfo() const { return puzzleInfo; }
  int PuzzleSeed() const { return puzzleInfo->seed; }
  const std::string& PuzzleId() const { return puzzleInfo->id; }

  Handle<RawImage> icon;
  // Builds a node with a PuzzleSettingWidget.
  NodeTemplate settingTemplate;
  Handle<Node> settingsParent;

protected:
  void Awake() override;

private:
  void OnButtonClick();

  std::vector<Handle<PuzzleSettingWidget>> puzzleSettingsWidgets;
  PuzzleInfoPtr puzzleInfo;
};

}  // namespace tesselko
