#pragma once

#include <string_view>
#include <vector>

#include "Tesselko.h"
#include "engine/ui/Image.h"

namespace tesselko {

class CustomStateButton;

// Dresses the game screen in one of its themes, and remembers which. Its node stays active; the first child is the
// view with a toggle for each theme, which the tool bar shows and hides.
class PuzzleThemeChangePanel : public Component {
public:
  static constexpr std::string_view SelectedThemeIndexKey = "Puzzle_SelectedThemeIndex";
  static constexpr int ThemeCount = 9;

  // All are set before it starts.
  Handle<Image> imgBG;
  // The empty board.
  Handle<Image> imgShadowBG;
  // The tray, and the theme view, which shares its picture.
  Handle<Image> imgBarBG;
  Handle<Image> selectViewBG;
  // The select-pieces sheet, too tall for that picture, takes its mean colour.
  Handle<Image> sheetBG;
  // The strip under the tray.
  Handle<Image> bottomThemeBG;
  Handle<Node> toggleGroupObj;
  // The panels that turn dark in the dark theme, and the icons on them, which turn light.
  std::vector<Handle<Image>> imgColorBGList;
  std::vector<Handle<Graphic>> iconList;
  Sprite backBtnSprite;
  Sprite blackBackBtnSprite;
  Handle<Image> backBtnImage;
  std::vector<Handle<CustomStateButton>> toolButtonList;

  // Hides the view and tells the tool bar.
  void ClosePanel();

protected:
  void Start() override;

private:
  void Choose(int index);
  void ApplyTheme(int index);
  Color GetCurrentThemeColor() const;
};

}  // namespace tesselko
