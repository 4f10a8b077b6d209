#pragma once

#include <functional>
#include <set>
#include <vector>

#include "Tesselko.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

namespace tesselko {

class AreaBtn;

// The region picker: the picture, divided into numbered areas, of which the player picks one to work on. Areas are
// numbered row by row from the top left.
class SelectAreaView : public Component {
public:
  // Canvas units.
  static constexpr float EnabledRegionBarHeight = 1575;
  static constexpr float DisabledRegionBarHeight = 1221;

  // Set before it wakes. The template makes a node with an AreaBtn.
  Handle<RawImage> puzzleImage;
  NodeTemplate areaBtn;
  Handle<Button> closeBtn;
  Handle<Node> barBg;
  Handle<Button> continueBtn;
  Handle<Button> turnOffBtn;
  Color areaNormalColor = Color::White().WithAlpha(0);
  Color areaSelectedColor = Color::White().WithAlpha(0.25f);
  Color dividerColor = Color::White();
  float dividerThickness = 5;

  // The callbacks replace earlier ones and end with `owner`. Either may be empty.
  void Show(TexturePtr texture, int count, int defaultSelectedIndex, const Trackable& owner,
            std::function<void(int)> onAreaSelected, bool regionModeEnabled, std::function<void()> onTurnOffSelected,
            const std::vector<int>& completedAreas);
  void Hide() { GetNode().SetActive(false); }

  // These two tell their callback and hide the picker.
  void SelectArea(int index);
  void TurnOffRegionMode();

  void SetAreaCount(int count) { BuildAreas(count, selectedAreaIndex); }
  int GetSelectedAreaIndex() const { return selectedAreaIndex; }
  void SetCompletedAreas(const std::vector<int>& completedAreas);
  bool IsAreaCompleted(int index) const { return completedAreaIndices.contains(index); }

protected:
  void Awake() override;

private:
  void ShowRegionModeControls(bool regionModeEnabled);
  void BuildAreas(int count, int preferredIndex);
  void AddDividers(Vec2Int grid);
  void RefreshStates();

  Signal<int> OnAreaSelected;
  Signal<> OnTurnOffSelected;
  int areaCount = 6;
  int selectedAreaIndex = 0;
  std::set<int> completedAreaIndices;
  std::vector<Handle<AreaBtn>> areaBtnViews;
};

}  // namespace tesselko
