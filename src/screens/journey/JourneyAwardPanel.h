#pragma once

#include <string>
#include <vector>

#include "framework/layout/ManualGridLayoutController.h"
#include "framework/menu/MenuOverlay.h"
#include "framework/tween/TweenBase.h"
#include "screens/journey/JourneyAwardPrefab.h"

namespace tesselko {

struct JourneyAwardPanelData : MenuOverlayOpenData {
  // "travel" from the journey tab, "my" from the player's puzzles.
  std::string openSource;
};

// The postcard album, a page of the sub-view canvas. A postcard opens large, to be saved or shared.
class JourneyAwardPanel : public MenuOverlay {
public:
  static constexpr Seconds DetailCloseTime = 0.1f;

  void Open(AnyOpenData openData) override;

  Handle<ManualGridLayoutController> awardGrid;
  Handle<Button> closeBtn;
  Handle<Node> empty;
  Handle<Node> detailView;
  // Shows and hides the detail.
  Handle<TweenBase> tweenBase;
  Handle<JourneyAwardPrefab> detailPostcard;
  Handle<Text> journeyTital;
  Handle<Button> saveBtn;
  Handle<Button> shareBtn;
  Handle<Button> closeDetailBtn;

protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

private:
  void PopulateAwards();
  void BindAwardItem(Node& tile, const JourneyAwardData& award);
  void ShowDetail(const JourneyAwardData& award);
  void OnCloseDetailClick();
  Routine CloseDetail();
  // Null until its picture has arrived.
  const JourneyAwardData* DetailAward() const;
  void OnSaveClick() const;
  void OnShareClick() const;
  void OnCloseBtnClick() const;

  // Newest first.
  std::vector<JourneyAwardData> awardBuffer;
  TaskHandle closingDetail;
};

void BuildJourneyAwardPanel(Node& node);

}  // namespace tesselko
