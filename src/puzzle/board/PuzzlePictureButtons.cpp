// What the two buttons over the finished picture do.

#include "content/pictures/BasePictureItemViewData.h"
#include "framework/util/SaveShareUtils.h"
#include "puzzle/board/Puzzle.h"

namespace tesselko {
namespace {

std::string PictureId(const Puzzle& puzzle) {
  const PictureItemPtr& picture = puzzle.CurPictureItemViewData();
  return picture ? picture->PictureID() : std::string();
}

}  // namespace

void Puzzle::OnPicSaveClick() const {
  SaveShareUtils::PicSave(puzzleTexture, PictureId(*this));
}

void Puzzle::OnPicShareClick() const {
  SaveShareUtils::PicShare(puzzleTexture, PictureId(*this));
}

}  // namespace tesselko
