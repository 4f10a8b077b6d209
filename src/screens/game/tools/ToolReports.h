#pragma once

namespace tesselko {

// Second base of the screen that holds the tools. It knows the picture and the progress, which each report needs.
class ToolReports {
public:
  virtual void LogEventHintRecived(int hintUseCount, int hintGetCount) = 0;
  virtual void LogEventHintUse(int hintUseCount) = 0;
  virtual void LogEventCleanUse() = 0;
  virtual void LogEventEdgeUse() = 0;
  virtual void LogEventViewUse() = 0;
  // Counted from 1.
  virtual void LogEventBackGroundUse(int index) = 0;

protected:
  ~ToolReports() = default;
};

}  // namespace tesselko
