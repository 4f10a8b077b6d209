#pragma once

#include <functional>
#include <string>

#include "content/pictures/BasePictureItemViewData.h"
#include "engine/gfx/Texture.h"
#include "framework/menu/MenuOverlayOpenData.h"

namespace tesselko {

// What the game screen needs to run one puzzle.
struct GameOverlayOpenData : MenuOverlayOpenData {
  PictureItemPtr mPictureItemData;
  // The picture at full size.
  TexturePtr texture;
  bool isResourceTexture = false;
  // Whether a normal game resumes the picture's save. A journey level always resumes the journey's.
  bool isLoadSaveData = true;
  // Into PieceCounts.
  int difficultIndex = 0;
  // The opener takes its loading cover away in this: when the puzzle is ready, and also when the start is refused. It
  // may outlive the opener, so it holds a handle.
  std::function<void()> OnStartGameComplete;
  int totalCount = 0;
  // A GameType.
  int gameType = 0;
  int missingPieces = 0;
  // Lets the opener's own animation end before the work of building begins.
  bool needDelayStart = false;
  bool isDailyPuzzle = false;

  std::string VideoURL() const { return mPictureItemData ? mPictureItemData->VideoURL() : ""; }
  std::string PictureURL() const { return mPictureItemData ? mPictureItemData->PictureURL() : ""; }
  std::string PictureID() const { return mPictureItemData ? mPictureItemData->PictureID() : ""; }
  int CategoryID() const { return mPictureItemData ? mPictureItemData->CategoryID() : 0; }
};

}  // namespace tesselko
