#pragma once

namespace tesselko {

class Puzzle;
class PuzzlePiecesPanel;

// Second base of the component that takes the tray's place when the select button is pressed. It shows the tray's
// node again when it closes.
class TraySheet {
public:
  // Before it is shown or refreshed.
  virtual void Bind(PuzzlePiecesPanel& tray, Puzzle& puzzle) = 0;
  // The button was pressed while the sheet was showing.
  virtual void RefreshItems() = 0;

protected:
  ~TraySheet() = default;
};

}  // namespace tesselko
