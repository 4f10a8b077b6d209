#pragma once

#include "Tesselko.h"
#include "engine/ui/lists/RecycledList.h"

namespace tesselko {

// Until a new player has opened a picture, puts the tutorial's finger on one whenever the home list rests.
class FirstPictureTutorial : public Component {
public:
  // `header` lies over the top of the list: a tile beneath it does not count as visible.
  FirstPictureTutorial(RecycledList& list, Node& header) : list(list), header(header) {}

protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { StopNewbieAnim(); }

private:
  bool IsListMoving() const;
  void PlayNewbieAnim();
  void StopNewbieAnim();
  Node* GetFirstVisibleItem() const;

  Handle<RecycledList> list;
  Handle<Node> header;
  bool isPlayingNewbie = false;
  Seconds checkTimer = 0;
};

}  // namespace tesselko
