// The picture viewer: a white mount with a close button on its corner.

#include "framework/kit/PopIn.h"
#include "screens/game/tools/PuzzleImageDisplayer.h"
#include "screens/game/tools/ToolLayouts.h"

namespace tesselko::ToolLayouts {
namespace {

// Canvas units. At its largest it just fits the screen's width.
constexpr Vec2 ViewerSize{640};
constexpr float MountWidth = 14;
constexpr float CloseSize = 84;
constexpr Kit::ButtonLook CloseLook{Theme::Ink, Color::White(), Theme::Shadow};

}  // namespace

PuzzleImageDisplayer& BuildPictureViewer(Node& safeArea) {
  Node& node = Kit::Group(safeArea, "PictureViewer", At::Top(ViewerSize, RowBottom + 56));
  auto& viewer = node.Add<PuzzleImageDisplayer>();

  Node& mount = Kit::Group(node, "Mount");
  mount.Add<PopIn>(0.9f);
  Kit::Shadow(mount, At::Fill(), Theme::TileRadius, Color::Black().WithAlpha(0.35f));
  Kit::Box(mount, "Face", At::Fill(), Theme::Card, Theme::TileRadius).SetRaycastTarget(true);

  auto& picture = Kit::Group(mount, "Picture", At::Fill(Insets::All(MountWidth))).Add<RawImage>();
  picture.SetCropToFill(true);
  picture.SetCornerRadius(Theme::TileRadius - MountWidth);

  Kit::IconButton(mount, "Close", At::TopRight(Vec2(CloseSize), Vec2(-CloseSize / 4)), "close", CloseLook)
      .onClick.Connect(viewer, &PuzzleImageDisplayer::OnButtonCloseClicked);

  node.SetActive(false);
  return viewer;
}

}  // namespace tesselko::ToolLayouts
