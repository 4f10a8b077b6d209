#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/kit/PictureFrame.h"
#include "framework/kit/ProgressBar.h"
#include "framework/menu/MenuOverlay.h"
#include "screens/game/chooser/ChooseDiffcultMenuOverlayOpenData.h"

namespace tesselko {

class PieceCountStrip;

// The screen between a picture and its game, opened on the gameplay canvas with a ChooseDiffcultMenuOverlayOpenData.
// It fetches the picture at full size while the player picks a piece count, then opens the game screen underneath
// itself and covers it until the puzzle is ready.
class PuzzleChooseDiffcultPanel : public MenuOverlay {
public:
  Handle<PictureFrame> imgPuzzlePicture;
  Handle<Node> saveShareGroup;
  Handle<Button> savePicBtn;
  Handle<Button> sharePicBtn;
  Handle<Node> objGemContent;
  Handle<Text> txtRewardCount;
  Handle<PieceCountStrip> strip;
  Handle<Button> btnPlay;
  Handle<Text> txtButtonContent;
  Handle<ProgressBar> sliderProgress;

  void Open(AnyOpenData openData) override;
  void Close(bool animate) override;

  void OnClickStartGame();
  void BackToMainCanvas();
  void OnPicSaveClick() const;
  void OnPicShareClick() const;

protected:
  void Awake() override;
  void OnDisable() override;

private:
  void ChooseDefaultIndex();
  Routine PrepareMasks(int difficultIndex);
  void GetBigTexture();
  Routine DownloadBigTexture();
  void ShowBigTexture(TexturePtr texture);
  void ShowLoading(bool isLoading);

  void StartGame(bool restart);
  Routine PrepareAndStartGame(bool restart, int difficultIndex);
  bool OpenGameScreen(int difficultIndex);
  void OnStartGameComplete();
  void CancelPendingStart();
  bool IsShowing() const { return IsOpened() && IsActiveAndEnabled(); }
  // For callbacks that others keep: `step` runs only if nothing has been cancelled since this call.
  template <class Step>
  auto UnlessCancelled(Step step);

  std::shared_ptr<ChooseDiffcultMenuOverlayOpenData> currentOpenData;
  // The picture that the game will use. Null while it is on its way, and when that failed.
  TexturePtr cacheTexture;
  TaskHandle bigTextureDownload;
  TaskHandle maskPreparation;
  // Raised by every cancellation.
  int loadVersion = 0;
  bool isStarting = false;
  bool ownsLoadingBanner = false;
};

void BuildPuzzleChooseDiffcultPanel(Node& node);

}  // namespace tesselko
