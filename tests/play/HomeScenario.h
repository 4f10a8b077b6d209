/*
 * Drives the home tab through the running game's own nodes and through gestures, for fixtures that
 * derive from it. The accessors look the panel up anew on each call, so they follow a relaunch,
 * but they dereference it unchecked and need the main scene to be up.
 */
#pragma once

#include "engine/core/Screen.h"
#include "play/GameTest.h"
#include "play/Reach.h"
#include "player/ScriptedPlayer.h"
#include "screens/home/LibraryPanel.h"
#include "screens/home/chips/HomeCategoryItem.h"
#include "screens/home/list/HomeTreeScrollView.h"
#include "screens/home/tiles/BasePictureItemViewComponent.h"

namespace tesselko {

// The whole game, with eyes and gestures for its home tab.
class HomeScenario : public GameTest {
protected:
  static constexpr const char* PicturesPath = "/api/item/list/v2";

  static HomeTreeScrollView& Home() { return *LibraryPanel::Find()->libraryTreeScrollView; }
  static RecycledList& List() { return *Home().mLoopListView; }
  static const PictureItemList& Pictures() { return Home().Feed().Pictures(); }
  static Vec2 ScreenPoint(float x, float y) { return Screen::Size() * Vec2{x, y}; }

  template <class T = BasePictureItemViewComponent>
  static std::vector<T*> InView() {
    return WithinReach<T>(Home().GetNode());
  }

  static std::string SelectedChip() {
    for (const auto* chip : InView<HomeCategoryItem>()) {
      if (chip->IsSelected()) return chip->mNameText->GetText();
    }
    return {};
  }

  // Until the tiles in view have their pictures.
  void AwaitPictures() {
    // The check for an empty list matters because all_of is true of no tiles, which would end the
    // wait before any had appeared.
    ASSERT_TRUE(RunUntil([] {
      const auto tiles = InView();
      return !tiles.empty() && std::ranges::all_of(tiles, [](auto* tile) { return tile->mPicture->Alpha() == 1; });
    }));
  }

  void AwaitHome() {
    AwaitMainScene();
    RunFor(1);
  }

  // A positive share of the screen goes further down the list.
  void Scroll(float share) {
    // A share of 0.7 drags from 0.15 to 0.85 of the screen's height, and -0.3 from 0.65 back to
    // 0.35.
    Fingers().Drag(ScreenPoint(0.3f, 0.5f - share / 2), ScreenPoint(0.3f, 0.5f + share / 2));
    RunFor(0.6);
  }

  void ChooseInGrid(std::string_view category) {
    Tap("Chips/Expand");
    RunFor(0.5);
    TapText(category);
    RunFor(0.5);
  }
};

}  // namespace tesselko
