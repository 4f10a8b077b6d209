/*
 * Builds the node tree of the lesson and hands its moving parts to the view as handles. One pass
 * over the sample grid fills both the list and the board, so a picked piece has the same colour
 * and rotation in both. The board is made before the list that has to cover it, and the finger
 * comes last.
 */
#include <algorithm>
#include <array>

#include "engine/ui/RectMask.h"
#include "framework/kit/Kit.h"
#include "progress/tutorials/FingerTap.h"
#include "screens/tutorials/FingerLayout.h"
#include "screens/tutorials/NewbieSelectPuzzleView.h"

namespace tesselko {
namespace {

constexpr float FooterHeight = 200;
constexpr float HeadingHeight = 200;
constexpr float SendBarHeight = 190;
constexpr Vec2 ButtonSize{460, Theme::ButtonHeight};

constexpr int Columns = 4;
constexpr int Rows = 5;
constexpr Vec2 CellSize{236};
constexpr Vec2 PieceSize{168};
constexpr Vec2 TickSize{52};
// The cells that the finger picks, counted in reading order.
constexpr std::array PickedCells{1, 6, 8, 14};
// One offset for each picked cell, in the same order. The largest, 240, plus half a cell, 118,
// stays within half the board, 460.
constexpr std::array SentPositions{Vec2{-210, 190}, Vec2{170, 240}, Vec2{-130, -200}, Vec2{220, -120}};
constexpr Vec2 BoardSize{920};
constexpr std::array PieceColors{Color::Hex(0x7DB4F7), Color::Hex(0xFFCB5C), Color::Hex(0x6FD09C), Color::Hex(0xF78FA0),
                                 Color::Hex(0xB39DF2), Color::Hex(0x6ED0DE), Color::Hex(0xFFA76B)};

Node& AddMarker(Node& cell) {
  Node& marker =
      Kit::Box(cell, "Marker", At::Fill(Insets::All(6)), Theme::Accent.WithAlpha(0.18f), Theme::TileRadius).GetNode();
  Node& tick = Kit::Pill(marker, "Tick", At::TopRight(TickSize, Vec2{-4}), Theme::Accent).GetNode();
  Kit::Icon(tick, "Icon", At::Center(TickSize * 0.7f), "check", Color::White());
  return marker;
}

Node& AddPiece(Node& cell, int index) {
  const Color color = PieceColors[index % PieceColors.size()];
  // Four quarter turns make a full one, so the index alone would turn a whole column alike. With
  // the row added, cell 0 stays at 0 degrees and cell 4 below it gets 450, which looks like 90.
  const int quarterTurns = index + index / Columns;
  return Kit::Art(cell, "Piece", At::Center(PieceSize), "common/piece", color)
      .GetNode()
      .SetLocalRotation(static_cast<float>(quarterTurns) * 90);
}

void AddSamples(NewbieSelectPuzzleView& view, Node& grid, Node& board) {
  for (int i = 0; i < Columns * Rows; ++i) {
    Node& cell = Kit::Group(grid, "Sample", At::TopLeft(CellSize, Vec2{Vec2Int{i % Columns, i / Columns}} * CellSize));
    if (const auto picked = std::ranges::find(PickedCells, i); picked != PickedCells.end()) {
      // Cell 8 is the third pick, so its rank 2 selects both its marker and its place on the
      // board. The three arrays must keep one length, or `at` throws.
      const auto rank = picked - PickedCells.begin();
      view.selects.at(rank) = AddMarker(cell);
      AddPiece(Kit::Group(board, "Sent", At::Center(CellSize, SentPositions.at(rank))), i);
    }
    AddPiece(cell, i);
  }
}

}  // namespace

void BuildNewbieSelectPuzzleView(Node& node) {
  auto& view = node.Stretch().Add<NewbieSelectPuzzleView>();
  node.Add<Image>(Theme::Page);
  Node& page = Kit::SafeArea(node);
  Kit::Label(page, "Title", At::TopBand(HeadingHeight, 0, Theme::Margin), "Send several pieces at once"_loc,
             Theme::Title);
  view.okBtn = Kit::PillButton(page, "OK", At::Bottom(ButtonSize, Theme::Margin), "OK"_loc);

  // Centres the board behind the open list: 200 + (1500 - 920) / 2 puts its lower edge at 490,
  // with 290 of list below and above it.
  Node& board = Kit::Box(page, "Board", At::Bottom(BoardSize, FooterHeight + (view.listExpandHeight - BoardSize.y) / 2),
                         Theme::Muted, Theme::TileRadius)
                    .GetNode();
  view.puzzle = Kit::Group(board, "SentPieces");

  // It grows upward from the footer, as the real sheet does from the tray.
  Node& list = Kit::Card(page, "List", At::BottomBand(0, FooterHeight, Theme::Margin), Theme::PopupRadius);
  list.SetPivot({0.5f, 0}).SetAnchoredPosition({0, FooterHeight});
  view.listContent = list;
  Node& inside = Kit::Group(list, "Inside");
  // The list starts with no height, so without the mask its contents would show outside it before
  // it opens.
  inside.Add<RectMask>();
  AddSamples(view, Kit::Group(inside, "Samples", At::Top(CellSize * Vec2{Columns, Rows}, 2 * Theme::Margin)),
             *view.puzzle);

  Node& sendBar = Kit::Box(inside, "SendBar", At::BottomBand(SendBarHeight), Theme::Card, Theme::PopupRadius).GetNode();
  view.send = Kit::Pill(sendBar, "Send", At::Center(ButtonSize), Theme::AccentTint).GetNode();
  view.sendText = Kit::Label(*view.send, "Label", At::Fill(), "", Theme::ButtonText.Tinted(Theme::Accent));

  view.finger = page.AddChild("Finger", BuildFinger);
  // The view moves the finger with its own sequence, so the finger's own component is switched
  // off.
  view.finger->Get<FingerTap>()->SetEnabled(false);
}

}  // namespace tesselko
