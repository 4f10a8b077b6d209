// The row of tools, the bubbles that point at them, and the offer of free hints.

#include "framework/controls/CustomStateButton.h"
#include "framework/kit/PopIn.h"
#include "screens/game/tools/GetTipsAdItem.h"
#include "screens/game/tools/HintButtonAnimator.h"
#include "screens/game/tools/ToolLayouts.h"

namespace tesselko::ToolLayouts {
namespace {

// In order from left to right. LastSlot is the divisor in ShareOf, so it must stay equal to the
// rightmost slot.
enum Slot { EdgeSlot, CleanSlot, HintSlot, PictureSlot, ThemeSlot, LastSlot = ThemeSlot };

// Canvas units.
constexpr float RowLeft = 184;
constexpr float RowRight = 20;
constexpr Vec2 IconSize{62};
constexpr Vec2 BadgeSize{66, 50};
constexpr Vec2 BubbleSize{600, 150};
constexpr Vec2 BubbleTipSize{48, 24};
// How far the bubbles of the first and the last tool are shifted, to stay on screen.
constexpr float FirstBubbleShift = 100;
constexpr float LastBubbleShift = -230;
constexpr Vec2 OfferSize{128};
constexpr float OfferRingWidth = 10;
constexpr Color RowColor = Color::Black().WithAlpha(0.07f);

// Anchored to the parent's top edge across its full width, so the band stretches with the screen
// while its height stays fixed. The offsets are negative downwards, and endInset shortens both
// ends alike.
Placement RowBand(float endInset) {
  return {{0, 1}, {1, 1}, {RowLeft + endInset, -RowBottom}, {-RowRight - endInset, -RowTop}};
}

// From the middle of the first tool to the middle of the last.
Node& SlotLine(Node& parent, std::string name) {
  // Half the row's height is the radius of the pill's round ends, so the first and last tools sit
  // at the centres of those curves.
  return Kit::Group(parent, std::move(name), RowBand(RowHeight / 2));
}

float ShareOf(Slot slot) {
  // Gives 0, 0.25, 0.5, 0.75 and 1. Without the casts the integer division would put every slot
  // but the last at 0.
  return static_cast<float>(slot) / static_cast<float>(LastSlot);
}

Placement AtSlot(Slot slot, Vec2 size = Vec2(ToolSize)) {
  // Both anchors are this one point, so a tool keeps its size while the distances between tools
  // follow the width of the line.
  const Vec2 anchor{ShareOf(slot), 0.5f};
  return {anchor, anchor, -size / 2.0f, size / 2.0f};
}

// `icon` is a glyph's name or, with a slash, a sprite's.
Graphic& ToolIcon(Node& parent, const std::string& icon, Color color) {
  // So "tools/edge_piece" is loaded as a sprite, and "image" is drawn as a glyph.
  if (icon.find('/') != std::string::npos) return Kit::Art(parent, "Icon", At::Center(IconSize), icon, color);
  return Kit::Icon(parent, "Icon", At::Center(IconSize), icon, color);
}

CustomStateButton& BuildTool(PuzzleToolBar& toolBar, std::string name, const Placement& place, const std::string& icon,
                             void (PuzzleToolBar::*onClick)(), PuzzleThemeChangePanel& themes) {
  Node& node = Kit::Group(*toolBar.buttonGroup, std::move(name), place);
  auto& state = node.Add<CustomStateButton>();
  state.imgBg = ThemedFace(node, themes);
  // Just the icon on the plain face is handed to the themes for recolouring. The selected face
  // gets a second icon of its own, which stays white.
  themes.iconList.emplace_back(ToolIcon(state.imgBg->GetNode(), icon, Theme::Ink));

  state.imgSelectedBg = Kit::Art(node, "Selected", At::Fill(), "tools/selected");
  ToolIcon(state.imgSelectedBg->GetNode(), icon, Color::White());
  // The selected picture built above doubles as the one for light themes, so the button can return
  // to it after the dark one.
  state.imgWhiteThemeSelected = state.imgSelectedBg->GetSprite();
  state.imgBlackThemeSelected = Sprite::Load("tools/selected_dark");
  state.isNeedHideBg = true;

  Kit::Pressable(node).onClick.Connect(toolBar, onClick);
  // Returns the button behind the stored handle and not the handle itself, which would move when
  // the list grows.
  return *themes.toolButtonList.emplace_back(state);
}

void BuildHintButton(PuzzleToolBar& toolBar, PuzzleThemeChangePanel& themes) {
  Node& node = Kit::Group(*toolBar.buttonGroup, "HintButton", AtSlot(HintSlot));
  ThemedFace(node, themes);
  // Not entered in iconList, so the bulb keeps its own colours when the theme changes.
  toolBar.tipsAnim = Kit::Art(node, "Bulb", At::Center({84, 84}), "tools/bulb").GetNode().Add<HintButtonAnimator>();

  const Placement badge = At::TopRight(BadgeSize, {-22, -10});
  // Shares its place with the video badge below, since RefreshTipCountView shows one or the other.
  // The colour and the empty text last until the first refresh, which LoadHints makes when the bar
  // wakes.
  toolBar.imgTxtTipBg = Kit::Pill(node, "Count", badge, Theme::QuietInk);
  toolBar.objTipCount = toolBar.imgTxtTipBg->GetNode();
  toolBar.txtTipCount = Kit::Label(*toolBar.objTipCount, "Label", At::Fill(Insets::Symmetric(7, 0)), "",
                                   Theme::Number.Sized(34).Tinted(Color::White()));
  toolBar.objVideoIcon = Kit::Pill(node, "Video", badge, Theme::Done).GetNode();
  Kit::Icon(*toolBar.objVideoIcon, "Icon", At::Center({42, 42}), "play_arrow", Color::White());

  // Sits on the node that holds the face, the bulb and both badges, so MoveTipsButton carries them
  // along when it moves the button to the journey row.
  toolBar.tipsButton = Kit::Pressable(node);
  toolBar.tipsButton->onClick.Connect(toolBar, &PuzzleToolBar::OnButtonTipClicked);
}

void BuildRow(PuzzleToolBar& toolBar, Node& top, PuzzleThemeChangePanel& themes) {
  toolBar.toolBg = Kit::Pill(top, "ToolBg", RowBand(0), RowColor).GetNode();
  // Must be set before the tools are built, as BuildTool and BuildHintButton take their parent
  // from it. It comes after the background so that it is drawn on top.
  toolBar.buttonGroup = SlotLine(top, "Tools");

  using Bar = PuzzleToolBar;
  toolBar.btnSort =
      BuildTool(toolBar, "EdgeButton", AtSlot(EdgeSlot), "tools/edge_piece", &Bar::OnButtonSortClicked, themes);
  toolBar.btnClear =
      BuildTool(toolBar, "CleanButton", AtSlot(CleanSlot), "cleaning_services", &Bar::OnButtonClearClicked, themes);
  toolBar.btnShowPicture =
      BuildTool(toolBar, "PictureButton", AtSlot(PictureSlot), "image", &Bar::OnButtonShowPictureClicked, themes);
  toolBar.btnChangeBG =
      BuildTool(toolBar, "ThemeButton", AtSlot(ThemeSlot), "palette", &Bar::OnButtonChangeBGClicked, themes);
  // Has no slot of its own: it hangs one row height below the edge tool, and is hidden from the
  // start.
  toolBar.btnArea = BuildTool(toolBar, "AreaButton", AtSlot(EdgeSlot).Moved({0, -RowHeight}), "dashboard",
                              &Bar::OnButtonAreaClicked, themes);
  toolBar.btnArea->GetNode().SetActive(false);
  BuildHintButton(toolBar, themes);
}

void BuildJourneyRow(PuzzleToolBar& toolBar, Node& top, PuzzleThemeChangePanel& themes) {
  // Clear of the screen's edge by as much as the hint's badge needs.
  const Vec2 margin{Theme::Margin + 8, RowTop + (RowHeight - ToolSize) / 2};
  // As large as the hint button, which MoveTipsButton centres in it. The top margin adds half the
  // spare height of the row, so the hint stands level with where the tools would be.
  Node& row = Kit::Group(top, "JourneyHint", At::TopRight(Vec2(ToolSize), margin));
  toolBar.journeyTipsContent = row;
  row.SetActive(false);

  toolBar.journeyGameText = ThemedTitle(top, At::Top({560, ToolSize}, margin.y), "", themes);
  // The parent of the text is the whole title, so switching it hides the title's backing along
  // with the words.
  toolBar.journeyTitle = toolBar.journeyGameText->GetNode().Parent();
  toolBar.journeyTitle->SetActive(false);
}

// Nothing in it catches pointers: a touch anywhere closes it and goes on to whatever lies beneath.
Node& BuildBubble(Node& line, std::string name, Slot slot, const Kit::Words& words) {
  // A node of no size, 8 units below the tool's lower edge, from which the tip and the body hang.
  Node& bubble = Kit::Group(line, std::move(name), AtSlot(slot, {}).Moved({0, -ToolSize / 2 - 8}));
  // Runs evenly from 100 to -230: 17.5 for the clean tool and -147.5 for the picture. The body
  // alone is shifted, so the tip still points at its tool. No shift comes near half the body's
  // width of 300, so the tip always meets the body.
  const float shift = Lerp(FirstBubbleShift, LastBubbleShift, ShareOf(slot));
  // One unit less than the tip's height, so that the two overlap and no seam shows between them.
  const Placement body = At::Top(BubbleSize, BubbleTipSize.y - 1).Moved({shift, 0});

  Kit::Shadow(bubble, body, Theme::TileRadius, Color::Black().WithAlpha(0.25f));
  Kit::Art(bubble, "Tip", At::Top(BubbleTipSize), "tools/bubble_tip", Theme::Accent);
  Node& face = Kit::Box(bubble, "Face", body, Theme::Accent, Theme::TileRadius).GetNode();
  Kit::Label(face, "Label", At::Fill(Insets::Symmetric(Theme::Margin, 12)), words, Theme::Body.Tinted(Color::White()));
  bubble.Add<PopIn>();
  bubble.SetActive(false);
  return bubble;
}

void BuildBubbles(PuzzleToolBar& toolBar, Node& floating) {
  // The same band as the tools but under another parent. The bubbles meet their tools as long as
  // both parents share their top edge and their width.
  Node& line = SlotLine(floating, "Bubbles");
  toolBar.sideNewbieStepTips = BuildBubble(line, "EdgeBubble", EdgeSlot, "Tap to show only the edge pieces"_loc);
  toolBar.clearPiecesStepTips =
      BuildBubble(line, "CleanBubble", CleanSlot, "Tap to put loose pieces back in the tray"_loc);
  toolBar.bigPicStepTips = BuildBubble(line, "PictureBubble", PictureSlot, "Tap to see the whole picture"_loc);
  toolBar.changeSkinStepTips = BuildBubble(line, "ThemeBubble", ThemeSlot, "Tap to change the background"_loc);
}

GetTipsAdItem& BuildOffer(Node& floating) {
  Node& node =
      Kit::Group(floating, "HintOffer", At::TopRight(OfferSize, {Theme::Margin + 4, RowBottom + Theme::Gap + 4}));
  // Under the windows that the player opens.
  node.SetAsFirstSibling();
  auto& offer = node.Add<GetTipsAdItem>();

  Node& face = Kit::Card(node, "Disc", At::Fill(), Image::FullyRound);
  face.Add<PopIn>();
  // A full ring in a muted colour, over which the progress ring of the same size and width is
  // filled clockwise.
  Kit::Pill(face, "Track", At::Fill(), Theme::Muted).SetOutlineWidth(OfferRingWidth);
  offer.progressBorderImage = Kit::Pill(face, "Ring", At::Fill(), Theme::Done);
  offer.progressBorderImage->SetOutlineWidth(OfferRingWidth);
  offer.progressBorderImage->SetFillMethod(FillMethod::ClockwiseFromTop);
  Kit::Art(face, "Bulb", At::Center({76, 76}, {0, 8}), "tools/bulb");

  Node& price = Kit::Pill(face, "Price", At::Bottom({116, 50}, -22), Theme::Done).GetNode();
  Kit::Icon(price, "Icon", At::Left({40, 40}, 12), "play_arrow", Color::White());
  // Written out by hand: it has to agree with HintsForOffer in PuzzleToolBarHints.cpp, which is
  // what the player receives.
  Kit::Label(price, "Label", At::Fill({.left = 48, .right = 14}), "+2", Theme::Number.Sized(36).Tinted(Color::White()));

  offer.adButton = Kit::Pressable(node);
  // TryShowDoubleAD takes an active node for an offer already on screen, so if this one began
  // active no offer would be made.
  node.SetActive(false);
  return offer;
}

}  // namespace

void BuildToolBar(PuzzleToolBar& toolBar, Node& top, Node& floating, PuzzleThemeChangePanel& themes) {
  // Comes first among the parts under top, which puts the row's background beneath the journey
  // hint and title.
  BuildRow(toolBar, top, themes);
  BuildJourneyRow(toolBar, top, themes);
  BuildBubbles(toolBar, floating);
  toolBar.adItem = BuildOffer(floating);
}

Button& BuildBackButton(Node& safeArea, PuzzleThemeChangePanel& themes) {
  // The same height as in BuildJourneyRow, so the back button is level with the tools in both
  // layouts.
  const Vec2 margin{Theme::Margin, RowTop + (RowHeight - ToolSize) / 2};
  Node& node = Kit::Group(safeArea, "BackButton", At::TopLeft(Vec2(ToolSize), margin));
  Kit::Shadow(node, At::Fill(Insets::All(4)), Image::FullyRound);
  themes.backBtnImage = Kit::Art(node, "Face", At::Fill(), "tools/back");
  // Taken from the image just built, so that the light themes can restore it after the dark one
  // has put its own sprite there.
  themes.backBtnSprite = themes.backBtnImage->GetSprite();
  themes.blackBackBtnSprite = Sprite::Load("tools/back_dark");
  return Kit::Pressable(node);
}

}  // namespace tesselko::ToolLayouts
