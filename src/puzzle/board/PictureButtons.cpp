/*
 * Adds a hidden group to a picture and puts the save button one touch size and one gap to the left
 * of the share button.
 */
#include "puzzle/board/PictureButtons.h"

#include "framework/kit/Buttons.h"

namespace tesselko {

PictureButtons BuildPictureButtons(Node& picture) {
  Node& group = picture.AddChild("SaveShareContent").Place({1, 0}, {}, {});
  group.SetActive(false);
  const Placement corner = At::BottomRight(Vec2{Theme::TouchSize}, Vec2{Theme::Gap});
  return {group, Kit::IconButton(group, "SavePicBtn", corner.Moved({-Theme::TouchSize - Theme::Gap, 0}), "save_alt"),
          Kit::IconButton(group, "SharePicBtn", corner, "share")};
}

}  // namespace tesselko
