#pragma once

#include "framework/kit/Kit.h"
#include "screens/game/tools/PuzzleThemeChangePanel.h"
#include "screens/game/tools/PuzzleToolBar.h"

// The parts that BuildGameTools puts together. Whatever should follow the theme is entered in `themes`.
namespace tesselko::ToolLayouts {

// Canvas units. The row's top and bottom count from the top of the safe area.
constexpr float ToolSize = 116;
constexpr float RowTop = 28;
constexpr float RowHeight = 144;
constexpr float RowBottom = RowTop + RowHeight;

// Gives `node` a round face over a shadow, white or dark with the theme.
Image& ThemedFace(Node& node, PuzzleThemeChangePanel& themes);
Button& ThemedIconButton(Node& parent, std::string name, const Placement& place, std::string icon,
                         PuzzleThemeChangePanel& themes);
// Words on a pill, so that they can be read on any picture.
Text& ThemedTitle(Node& parent, const Placement& place, const Kit::Words& words, PuzzleThemeChangePanel& themes);

// Both parents are safe areas: one for the buttons, one for the bubbles and the offer.
void BuildToolBar(PuzzleToolBar& toolBar, Node& top, Node& floating, PuzzleThemeChangePanel& themes);
Button& BuildBackButton(Node& safeArea, PuzzleThemeChangePanel& themes);

// These are built hidden.
Node& BuildThemeView(PuzzleThemeChangePanel& themes);
PuzzleImageDisplayer& BuildPictureViewer(Node& safeArea);
SelectPuzzleView& BuildSelectSheet(Node& safeArea, PuzzleThemeChangePanel& themes);
SelectAreaView& BuildRegionPicker(Node& screen);

}  // namespace tesselko::ToolLayouts
