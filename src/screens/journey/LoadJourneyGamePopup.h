#pragma once

#include <memory>
#include <string>

#include "content/pictures/BasePictureItemViewData.h"
#include "framework/kit/PictureFrame.h"
#include "framework/kit/ProgressBar.h"
#include "framework/popups/PopupMenu.h"

namespace tesselko {

struct LoadJourneyMenuOverlayOpenData : MenuOverlayOpenData {
  static constexpr int FromJourneyTab = 0;
  static constexpr int OverGameScreen = 1;

  // It must carry a journey level.
  PictureItemPtr itemData;
  int openGameType = FromJourneyTab;

  std::string PictureURL() const { return itemData ? itemData->PictureURL() : ""; }
  std::string PictureID() const { return itemData ? itemData->PictureID() : ""; }
};

// Turns a journey level into a running game: downloads its picture, lets the ads have their turn, opens the game screen
// and covers it until the puzzle is ready. Closing, reopening or hiding it before that calls the start off.
class LoadJourneyGamePopup : public PopupMenu {
public:
  void Open(AnyOpenData openData) override;
  void Close(bool animate) override;
  void BackToMainCanvas() { CloseSelf(true, true); }

  Handle<PictureFrame> picture;
  Handle<Text> levelText;
  Handle<Text> gameTypeText;
  Handle<ProgressBar> sliderProgress;

protected:
  void OnDisable() override { CancelPendingStart(); }

private:
  const JourneyItemData& Level() const { return *currentOpenData->itemData->mJourneyItemData; }
  bool HasPlayableLevel() const;
  Routine GetBigTexture();
  void StartGame();
  Routine PrepareAndStartGame();
  void OpenGameScreen();
  void OnStartGameComplete();
  void CancelPendingStart();

  std::shared_ptr<LoadJourneyMenuOverlayOpenData> currentOpenData;
  TexturePtr cacheTexture;
  TaskHandle download;
  TaskHandle starting;
  // Tells the game screen's answer to this opening from that to an earlier one.
  int loadVersion = 0;
  bool ownsLoadingBanner = false;
};

void BuildLoadJourneyGamePopup(Node& node);

}  // namespace tesselko
