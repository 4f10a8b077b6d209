#pragma once

#include <vector>

#include "content/pictures/BasePictureItemViewData.h"
#include "engine/ui/Button.h"
#include "screens/game/completion/RecommendItem.h"
#include "screens/game/completion/Recommendations.h"

namespace tesselko {

// The panel that slides up after a normal game: three pictures to play next, and the way to all the others. It is built
// hidden, at its resting place.
class GameOverView : public Component {
public:
  Handle<Button> moreBtn;
  // Behind the tiles, and only when there are any.
  Handle<Node> bg;
  Handle<Node> mask;
  std::vector<Handle<RecommendItem>> recommendItems;

  // Empties the tiles and starts to choose what follows `current`. An earlier request is dropped.
  void GetRecommendDatas(PictureItemPtr current);

  void Show();
  void Hide();
  // The mask keeps touches from the panel. Show puts it up.
  void SetMaskShow(bool isShow) { mask->SetActive(isShow); }

  void OnClickedMoreButton();
  void ShowAd();

protected:
  void Awake() override;

private:
  Routine RequestRecommendations(PictureItemPtr current);
  void ApplyRecommendations(const Recommendations::Slots& slots);
  Routine SlideIn();

  Vec2 targetPos;
  TaskHandle request;
};

void BuildGameOverView(Node& node);

}  // namespace tesselko
