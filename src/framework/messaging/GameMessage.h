#pragma once

namespace tesselko {

enum class GameMessage {
  // The star balance has changed.
  CoinsChanged,
  // From the tool tutorials to the tool bar.
  SideNewbieStepStart,
  ClearNewbieStepStart,
  BigPicNewbieStepStart,
  CloseBigPicNewbieStepStart,
  ChangeSkinNewbieStepStart,
  TipsNewbieStepStart,
  // From the picture viewer and the theme panel to the tool bar.
  CloseBigPicByCloseBtn,
  CloseChangeBgViewByCloseBtn,
  // From the tool bar to the tool tutorials.
  ToolNewbieStepComplate,
};

}  // namespace tesselko
